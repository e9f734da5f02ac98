// QPrinter and QPainter behind the card layout; twips become printer dots here.
#include "print/PrinterSurface.h"

#include <QFontMetricsF>
#include <QPrinterInfo>
#include <cmath>
#include <cstdlib>

#include "print/PrintFonts.h"
#include "print/PrintQuality.h"
#include "ui/Latin1.h"

namespace glyphora {

namespace {

constexpr double kTwipsPerInch = 1440;
// The thinnest line a screen shows (one pixel at 96 dpi).
constexpr double kLineWidthTwips = 15;
// A PDF has no resolution of its own; this one keeps positions finer than a twip allows.
constexpr int kPdfResolution = 1440;

int NearestResolution(const QList<int>& offered, int wanted) {
    int best = offered.isEmpty() ? wanted : offered.front();
    for (int dpi : offered)
        if (std::abs(dpi - wanted) < std::abs(best - wanted))
            best = dpi;
    return best;
}

QColor Colour(unsigned rgb) {
    return QColor::fromRgb(QRgb(rgb));
}

// The printer set up for a document on `target`; nullptr for a printer that is not installed.
std::unique_ptr<QPrinter> PreparedPrinter(const PrintTarget& target, int quality) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    int resolution = QualityResolution(quality);
    if (!target.pdfPath.isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(target.pdfPath);
        resolution = kPdfResolution;
    } else {
        if (QPrinterInfo::printerInfo(target.printerName).isNull())
            return nullptr;
        printer->setPrinterName(target.printerName);
        if (resolution > 0)
            resolution = NearestResolution(printer->supportedResolutions(), resolution);
    }
    if (resolution > 0)
        printer->setResolution(resolution);
    printer->setDocName("Glyphora word cards");
    printer->setCopyCount(1);
    printer->setPageOrientation(QPageLayout::Portrait);
    return printer;
}

} // namespace

PageArea PrinterSurface::PageOf(const PrintTarget& target) {
    const auto printer = PreparedPrinter(target, kDraftQuality);
    if (!printer)
        return {};
    const double dotsPerTwip = printer->resolution() / kTwipsPerInch;
    return {printer->width() / dotsPerTwip, printer->height() / dotsPerTwip};
}

std::unique_ptr<PrinterSurface> PrinterSurface::Open(const PrintTarget& target, int quality,
                                                     std::string& error) {
    auto printer = PreparedPrinter(target, quality);
    if (!printer) {
        error = "The printer " + FromQt(target.printerName) + " is not available.";
        return nullptr;
    }

    std::unique_ptr<PrinterSurface> surface(new PrinterSurface(std::move(printer)));
    if (!surface->painter_.begin(surface->printer_.get())) {
        error = target.pdfPath.isEmpty()
                    ? "The printer " + FromQt(target.printerName) + " could not start printing."
                    : "The file " + FromQt(target.pdfPath) + " could not be written.";
        return nullptr;
    }
    // Glyph pictures go into a PDF (and so to a printer) as they are, without JPEG's blur.
    surface->painter_.setRenderHint(QPainter::SmoothPixmapTransform);
    surface->painter_.setRenderHint(QPainter::LosslessImageRendering);
    return surface;
}

PrinterSurface::PrinterSurface(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {}

PrinterSurface::~PrinterSurface() {
    if (painter_.isActive())
        painter_.end();
}

double PrinterSurface::Dots(double twips) const {
    return twips * printer_->resolution() / kTwipsPerInch;
}

double PrinterSurface::Twips(double dots) const {
    return dots * kTwipsPerInch / printer_->resolution();
}

double PrinterSurface::PageWidth() {
    return Twips(printer_->width());
}

double PrinterSurface::PageHeight() {
    return Twips(printer_->height());
}

void PrinterSurface::SetFont(const std::string& name, int points) {
    painter_.setFont(PrintFont(name, points));
}

double PrinterSurface::TextWidth(const std::string& text) {
    return Twips(QFontMetricsF(painter_.font(), printer_.get()).horizontalAdvance(ToQt(text)));
}

double PrinterSurface::LineHeight() {
    return Twips(QFontMetricsF(painter_.font(), printer_.get()).lineSpacing());
}

double PrinterSurface::Ascent() {
    return Twips(QFontMetricsF(painter_.font(), printer_.get()).ascent());
}

void PrinterSurface::DrawText(double x, double baseline, const std::string& text) {
    painter_.setPen(Colour(kBlack));
    painter_.drawText(QPointF(Dots(x), Dots(baseline)), ToQt(text));
}

void PrinterSurface::DrawLine(double x1, double y1, double x2, double y2, unsigned colour) {
    painter_.setPen(QPen(Colour(colour), Dots(kLineWidthTwips)));
    painter_.drawLine(QPointF(Dots(x1), Dots(y1)), QPointF(Dots(x2), Dots(y2)));
}

void PrinterSurface::DrawPicture(const QImage& picture, double x, double y, double width,
                                 double height) {
    if (picture.isNull())
        return;
    painter_.drawImage(QRectF(Dots(x), Dots(y), Dots(width), Dots(height)), picture);
}

bool PrinterSurface::NewPage() {
    return printer_->newPage();
}

bool PrinterSurface::EndDocument() {
    const bool ended = painter_.end();
    return ended && printer_->printerState() != QPrinter::Error;
}

} // namespace glyphora

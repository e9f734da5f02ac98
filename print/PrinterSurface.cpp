// QPrinter and QPainter behind the card layout; twips become printer dots here.
#include "print/PrinterSurface.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPrinterInfo>
#include <cmath>
#include <cstdlib>

#include "core/DictionaryCommands.h"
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

// The printer set up for a document on the printer of `target`; nullptr for a printer that is
// not installed.
std::unique_ptr<QPrinter> PreparedPrinter(const PrintTarget& target, int quality) {
    if (QPrinterInfo::printerInfo(target.printerName).isNull())
        return nullptr;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPrinterName(target.printerName);
    if (const int resolution = QualityResolution(quality); resolution > 0)
        printer->setResolution(NearestResolution(printer->supportedResolutions(), resolution));
    printer->setDocName("Glyphora word cards");
    printer->setCopyCount(1);
    printer->setPageOrientation(QPageLayout::Portrait);
    return printer;
}

// A PDF's page: A4, portrait, the writer's own margins.
void PreparePdf(QPdfWriter& pdf) {
    pdf.setResolution(kPdfResolution);
    pdf.setTitle("Glyphora word cards");
    pdf.setCreator("Glyphora");
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageOrientation(QPageLayout::Portrait);
}

} // namespace

PageArea PrinterSurface::PageOf(const PrintTarget& target) {
    if (!target.pdfPath.isEmpty()) {
        QBuffer nowhere; // measured only: nothing is written
        QPdfWriter pdf(&nowhere);
        PreparePdf(pdf);
        const double dotsPerTwip = kPdfResolution / kTwipsPerInch;
        return {pdf.width() / dotsPerTwip, pdf.height() / dotsPerTwip};
    }
    const auto printer = PreparedPrinter(target, kDraftQuality);
    if (!printer)
        return {};
    const double dotsPerTwip = printer->resolution() / kTwipsPerInch;
    return {printer->width() / dotsPerTwip, printer->height() / dotsPerTwip};
}

std::unique_ptr<PrinterSurface> PrinterSurface::Open(const PrintTarget& target, int quality,
                                                     std::string& error) {
    std::unique_ptr<PrinterSurface> surface(new PrinterSurface);
    if (!target.pdfPath.isEmpty()) {
        // A PDF goes through a device of our own rather than a file QPrinter opens by name:
        // every write is checked, and a failed or cut-short document replaces nothing.
        const std::string path = target.pdfPath.toLocal8Bit().toStdString();
        surface->file_ = std::make_unique<AtomicFileDevice>(path, target.faults);
        if (!surface->file_->open(QIODevice::WriteOnly)) {
            error = SaveFailureMessage(path, surface->file_->Result());
            return nullptr;
        }
        surface->pdf_ = std::make_unique<QPdfWriter>(surface->file_.get());
        PreparePdf(*surface->pdf_);
        surface->device_ = surface->pdf_.get();
    } else {
        surface->printer_ = PreparedPrinter(target, quality);
        if (!surface->printer_) {
            error = "The printer " + FromQt(target.printerName) + " is not available.";
            return nullptr;
        }
        surface->device_ = surface->printer_.get();
    }

    if (!surface->painter_.begin(surface->device_)) {
        error = target.pdfPath.isEmpty()
                    ? "The printer " + FromQt(target.printerName) + " could not start printing."
                    : "The file " + FromQt(target.pdfPath) + " could not be written.";
        return nullptr;
    }
    // The printer settles its resolution as the document starts.
    surface->resolution_ = surface->printer_ ? surface->printer_->resolution() : kPdfResolution;
    // Glyph pictures go into a PDF (and so to a printer) as they are, without JPEG's blur.
    surface->painter_.setRenderHint(QPainter::SmoothPixmapTransform);
    surface->painter_.setRenderHint(QPainter::LosslessImageRendering);
    return surface;
}

PrinterSurface::~PrinterSurface() {
    if (painter_.isActive())
        painter_.end();
}

double PrinterSurface::Dots(double twips) const {
    return twips * resolution_ / kTwipsPerInch;
}

double PrinterSurface::Twips(double dots) const {
    return dots * kTwipsPerInch / resolution_;
}

double PrinterSurface::PageWidth() {
    return Twips(device_->width());
}

double PrinterSurface::PageHeight() {
    return Twips(device_->height());
}

void PrinterSurface::SetFont(const std::string& name, int points, bool italic) {
    QFont font = PrintFont(name, points);
    font.setItalic(italic);
    painter_.setFont(font);
}

double PrinterSurface::TextWidth(const std::string& text) {
    return Twips(
        QFontMetricsF(painter_.font(), device_).horizontalAdvance(QString::fromUtf8(text)));
}

double PrinterSurface::LineHeight() {
    return Twips(QFontMetricsF(painter_.font(), device_).lineSpacing());
}

double PrinterSurface::Ascent() {
    return Twips(QFontMetricsF(painter_.font(), device_).ascent());
}

void PrinterSurface::DrawText(double x, double baseline, const std::string& text) {
    painter_.setPen(Colour(kBlack));
    painter_.drawText(QPointF(Dots(x), Dots(baseline)), QString::fromUtf8(text));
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
    return device_->newPage();
}

bool PrinterSurface::EndDocument() {
    const bool ended = painter_.end();
    if (!file_)
        return ended && printer_->printerState() != QPrinter::Error;
    const WriteResult written = file_->Commit();
    if (written.status != WriteResult::Status::Ok) {
        failure_ = SaveFailureMessage(file_->Path(), written);
        return false;
    }
    return ended;
}

} // namespace glyphora

// QPrinter and QPainter behind the card layout; twips become printer dots here.
#include "print/PrinterSurface.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPrinterInfo>
#include <cmath>
#include <cstdlib>

#include "core/DictionaryCommands.h"
#include "print/Paper.h"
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
// not installed. Its paper is the one chosen, or its own: Qt would keep the paper of the locale
// wherever the printer takes it too, and a printer of Letter paper would get A4 pages.
std::unique_ptr<QPrinter> PreparedPrinter(const PrintTarget& target, int quality) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(target.printerName);
    if (info.isNull())
        return nullptr;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPrinterName(target.printerName);
    if (const int resolution = QualityResolution(quality); resolution > 0)
        printer->setResolution(NearestResolution(printer->supportedResolutions(), resolution));
    printer->setDocName(target.title);
    printer->setCopyCount(1);
    printer->setPageOrientation(QPageLayout::Portrait);
    printer->setPageSize(
        PaperNamed(target.paper, info.supportedPageSizes()).value_or(info.defaultPageSize()));
    return printer;
}

// A PDF's page: the paper chosen or the desktop's, portrait, the writer's own margins.
void PreparePdf(QPdfWriter& pdf, const PrintTarget& target) {
    pdf.setResolution(kPdfResolution);
    pdf.setTitle(target.title);
    pdf.setCreator("Glyphora");
    pdf.setPageSize(PaperNamed(target.paper).value_or(DesktopPaper()));
    pdf.setPageOrientation(QPageLayout::Portrait);
}

} // namespace

PageArea PrinterSurface::PageOf(const PrintTarget& target) {
    if (!target.pdfPath.isEmpty()) {
        QBuffer nowhere; // measured only: nothing is written
        QPdfWriter pdf(&nowhere);
        PreparePdf(pdf, target);
        const double dotsPerTwip = kPdfResolution / kTwipsPerInch;
        return {pdf.width() / dotsPerTwip, pdf.height() / dotsPerTwip};
    }
    const auto printer = PreparedPrinter(target, kDraftQuality);
    if (!printer)
        return {};
    const double dotsPerTwip = printer->resolution() / kTwipsPerInch;
    return {printer->width() / dotsPerTwip, printer->height() / dotsPerTwip};
}

std::unique_ptr<PrinterSurface> PrinterSurface::ForMeasuring(const PrintTarget& target,
                                                             int quality) {
    std::unique_ptr<PrinterSurface> surface(new PrinterSurface);
    if (!target.pdfPath.isEmpty()) {
        surface->nowhere_ = std::make_unique<QBuffer>();
        surface->pdf_ = std::make_unique<QPdfWriter>(surface->nowhere_.get());
        PreparePdf(*surface->pdf_, target);
        surface->device_ = surface->pdf_.get();
        surface->resolution_ = kPdfResolution;
        return surface;
    }
    surface->printer_ = PreparedPrinter(target, quality);
    if (!surface->printer_)
        return nullptr;
    surface->device_ = surface->printer_.get();
    surface->resolution_ = surface->printer_->resolution();
    return surface;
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
        PreparePdf(*surface->pdf_, target);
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
    font_ = PrintFont(name, points);
    font_.setItalic(italic);
    if (painter_.isActive())
        painter_.setFont(font_);
}

double PrinterSurface::TextWidth(const std::string& text) {
    return Twips(QFontMetricsF(font_, device_).horizontalAdvance(QString::fromUtf8(text)));
}

double PrinterSurface::LineHeight() {
    return Twips(QFontMetricsF(font_, device_).lineSpacing());
}

double PrinterSurface::Ascent() {
    return Twips(QFontMetricsF(font_, device_).ascent());
}

void PrinterSurface::DrawText(double x, double baseline, const std::string& text) {
    if (!painter_.isActive())
        return;
    painter_.setPen(Colour(kBlack));
    painter_.drawText(QPointF(Dots(x), Dots(baseline)), QString::fromUtf8(text));
}

void PrinterSurface::DrawLine(double x1, double y1, double x2, double y2, unsigned colour) {
    if (!painter_.isActive())
        return;
    painter_.setPen(QPen(Colour(colour), Dots(kLineWidthTwips)));
    painter_.drawLine(QPointF(Dots(x1), Dots(y1)), QPointF(Dots(x2), Dots(y2)));
}

void PrinterSurface::DrawPicture(const QImage& picture, double x, double y, double width,
                                 double height) {
    if (picture.isNull() || !painter_.isActive())
        return;
    painter_.drawImage(QRectF(Dots(x), Dots(y), Dots(width), Dots(height)), picture);
}

bool PrinterSurface::NewPage() {
    return painter_.isActive() && device_->newPage();
}

bool PrinterSurface::EndDocument() {
    const bool ended = painter_.isActive() && painter_.end();
    if (!file_)
        return ended && printer_ && printer_->printerState() != QPrinter::Error;
    const WriteResult written = file_->Commit();
    if (written.status != WriteResult::Status::Ok) {
        failure_ = SaveFailureMessage(file_->Path(), written);
        return false;
    }
    return ended;
}

} // namespace glyphora

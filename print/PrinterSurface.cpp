// QPrinter and QPainter behind the card layout; twips become printer dots here.
#include "print/PrinterSurface.h"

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

} // namespace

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
        surface->pdf_->setResolution(kPdfResolution);
        surface->pdf_->setTitle("Glyphora word cards");
        surface->pdf_->setCreator("Glyphora");
        surface->pdf_->setPageSize(QPageSize(QPageSize::A4));
        surface->pdf_->setPageOrientation(QPageLayout::Portrait);
        surface->device_ = surface->pdf_.get();
        surface->resolution_ = kPdfResolution;
    } else {
        if (QPrinterInfo::printerInfo(target.printerName).isNull()) {
            error = "The printer " + FromQt(target.printerName) + " is not available.";
            return nullptr;
        }
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setPrinterName(target.printerName);
        int resolution = QualityResolution(quality);
        if (resolution > 0)
            printer->setResolution(NearestResolution(printer->supportedResolutions(), resolution));
        printer->setDocName("Glyphora word cards");
        printer->setCopyCount(1);
        printer->setPageOrientation(QPageLayout::Portrait);
        surface->device_ = printer.get();
        surface->printer_ = std::move(printer);
    }

    if (!surface->painter_.begin(surface->device_)) {
        error = target.pdfPath.isEmpty()
                    ? "The printer " + FromQt(target.printerName) + " could not start printing."
                    : "The file " + FromQt(target.pdfPath) + " could not be written.";
        return nullptr;
    }
    if (surface->printer_) // the printer settles its resolution as the document starts
        surface->resolution_ = surface->printer_->resolution();
    surface->painter_.setRenderHint(QPainter::SmoothPixmapTransform);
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

void PrinterSurface::SetFont(const std::string& name, int points) {
    painter_.setFont(PrintFont(name, points));
}

double PrinterSurface::TextWidth(const std::string& text) {
    return Twips(QFontMetricsF(painter_.font(), device_).horizontalAdvance(ToQt(text)));
}

double PrinterSurface::LineHeight() {
    return Twips(QFontMetricsF(painter_.font(), device_).lineSpacing());
}

void PrinterSurface::DrawText(double x, double y, const std::string& text) {
    const double ascent = QFontMetricsF(painter_.font(), device_).ascent();
    painter_.setPen(Colour(kBlack));
    painter_.drawText(QPointF(Dots(x), Dots(y) + ascent), ToQt(text));
}

void PrinterSurface::DrawLine(double x1, double y1, double x2, double y2, unsigned colour) {
    painter_.setPen(QPen(Colour(colour), Dots(kLineWidthTwips)));
    painter_.drawLine(QPointF(Dots(x1), Dots(y1)), QPointF(Dots(x2), Dots(y2)));
}

void PrinterSurface::FillRectangle(double x1, double y1, double x2, double y2, unsigned colour) {
    painter_.fillRect(QRectF(QPointF(Dots(x1), Dots(y1)), QPointF(Dots(x2), Dots(y2))),
                      Colour(colour));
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

// Word cards on a real printer or a PDF file, through QPrinter and QPainter.
#pragma once

#include <QBuffer>
#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <memory>
#include <string>

#include "core/AtomicFile.h"
#include "print/PrintSurface.h"
#include "ui/AtomicFileDevice.h"

namespace glyphora {

/// Where a document goes: a PDF file when pdfPath is set, else the named printer.
struct PrintTarget {
    QString printerName;
    QString pdfPath;
    WriteFaults faults = {}; ///< test seam for the PDF file
    /// The paper's key (PaperNamed); "" for the printer's own, or the desktop's for a PDF.
    std::string paper = {};
    /// The document's name as the printer's queue shows it.
    QString title = "Glyphora word cards";
};

/// The printable width and height of a page, in twips.
struct PageArea {
    double width = 0;
    double height = 0;
};

/// An open document. Coordinates arrive in twips and are turned into the printer's dots here,
/// so fonts keep their point sizes at any resolution.
class PrinterSurface final : public PrintSurface {
public:
    /// Starts a document at the resolution the quality code asks for (the nearest one the
    /// printer offers); nullptr with `error` set when the printer or file cannot be opened.
    /// A PDF is written as every file of the program is: beside its target, which it replaces
    /// at EndDocument only when every byte of it was written.
    static std::unique_ptr<PrinterSurface> Open(const PrintTarget& target, int quality,
                                                std::string& error);
    /// The printable page a document on that target would have (for a PDF, the path is not
    /// needed); 0 x 0 for a printer that is not installed.
    static PageArea PageOf(const PrintTarget& target);
    /// A surface with the page and the font metrics a document on `target` would have, which
    /// starts no job and draws nothing (drawing on it does nothing): for laying a print out
    /// before it is made. nullptr for a printer that is not installed.
    static std::unique_ptr<PrinterSurface> ForMeasuring(const PrintTarget& target, int quality);
    ~PrinterSurface() override;

    double PageWidth() override;
    double PageHeight() override;
    void SetFont(const std::string& name, int points, bool italic) override;
    double TextWidth(const std::string& text) override;
    double LineHeight() override;
    double Ascent() override;
    void DrawText(double x, double baseline, const std::string& text) override;
    void DrawLine(double x1, double y1, double x2, double y2, unsigned colour) override;
    void DrawPicture(const QImage& picture, double x, double y, double width,
                     double height) override;
    bool NewPage() override;
    bool EndDocument() override;
    std::string FailureMessage() const override { return failure_; }

private:
    PrinterSurface() = default;
    double Dots(double twips) const;
    double Twips(double dots) const;

    // A printer, or a PDF writer on its file; `device_` is the one in use.
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<AtomicFileDevice> file_;
    std::unique_ptr<QPdfWriter> pdf_;
    std::unique_ptr<QBuffer> nowhere_; ///< what a measuring PDF writer would write to
    QPagedPaintDevice* device_ = nullptr;
    int resolution_ = 0;
    QPainter painter_; ///< active while the document is open; never on a measuring surface
    QFont font_;
    std::string failure_;
};

} // namespace glyphora

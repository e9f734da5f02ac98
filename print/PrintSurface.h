// The few printer operations word cards need, in twips from the printable area's top-left.
#pragma once

#include <QImage>
#include <string>

namespace glyphora {

/// Colours as 0xRRGGBB.
inline constexpr unsigned kBlack = 0x000000;
inline constexpr unsigned kWhite = 0xFFFFFF;

/// One open print document. The program prints on QPrinter (PrinterSurface); tests record the
/// calls. Texts are UTF-8 (the transliteration is printed in Unicode letters, so that a PDF's text
/// holds them). Where things go on the page is decided by CardPrinter, so every implementation
/// places text by the same rule.
class PrintSurface {
public:
    virtual ~PrintSurface() = default;

    /// Printable width and height of the page.
    virtual double PageWidth() = 0;
    virtual double PageHeight() = 0;

    /// Font by name, size in points and slant; the metrics below follow it.
    virtual void SetFont(const std::string& name, int points, bool italic) = 0;
    virtual double TextWidth(const std::string& text) = 0;
    /// From one baseline to the next.
    virtual double LineHeight() = 0;
    /// From the top of a line to its baseline.
    virtual double Ascent() = 0;

    /// A text that starts at x on the baseline y.
    virtual void DrawText(double x, double baseline, const std::string& text) = 0;
    virtual void DrawLine(double x1, double y1, double x2, double y2, unsigned colour) = 0;
    /// The picture scaled to width x height with its top-left corner at (x, y).
    virtual void DrawPicture(const QImage& picture, double x, double y, double width,
                             double height) = 0;

    /// False when the printer refused the page; printing goes on regardless.
    virtual bool NewPage() = 0;
    /// Sends the document; false when the printer or file reported a failure.
    virtual bool EndDocument() = 0;
    /// After a failed EndDocument: what went wrong, naming the file and the reason where the
    /// document was a file; "" when there is nothing more to say than that it failed.
    virtual std::string FailureMessage() const { return {}; }
};

} // namespace glyphora

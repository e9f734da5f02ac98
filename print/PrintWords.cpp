// Cards or a sheet, and a surface that only counts the pages they take.
#include "print/PrintWords.h"

#include "print/VocabularySheet.h"

namespace glyphora {

namespace {

// Measures as the surface beneath it does and draws nothing.
class CountingSurface final : public PrintSurface {
public:
    explicit CountingSurface(PrintSurface& measure) : measure_(measure) {}

    double PageWidth() override { return measure_.PageWidth(); }
    double PageHeight() override { return measure_.PageHeight(); }
    void SetFont(const std::string& name, int points, bool italic) override {
        measure_.SetFont(name, points, italic);
    }
    double TextWidth(const std::string& text) override { return measure_.TextWidth(text); }
    double LineHeight() override { return measure_.LineHeight(); }
    double Ascent() override { return measure_.Ascent(); }
    void DrawText(double, double, const std::string&) override {}
    void DrawLine(double, double, double, double, unsigned) override {}
    void DrawPicture(const QImage&, double, double, double, double) override {}
    bool NewPage() override { return true; }
    bool EndDocument() override { return true; }

private:
    PrintSurface& measure_;
};

} // namespace

int PrintWords(PrintSurface& surface, CardPrinter& cards, int first, int last,
               const PrintSettings& settings, const WordSource& wordAt) {
    if (settings.Layout == PrintLayout::Cards)
        return cards.PrintRange(first, last, settings, wordAt);
    if (cards.PageOpen()) {
        cards.Finish();
        surface.NewPage();
    }
    return VocabularySheet(surface).PrintRange(first, last, settings, wordAt);
}

int CountPages(PrintSurface& measure, int first, int last, const PrintSettings& settings,
               const WordSource& wordAt) {
    CountingSurface counting(measure);
    CardPrinter cards(counting);
    return PrintWords(counting, cards, first, last, settings, wordAt);
}

} // namespace glyphora

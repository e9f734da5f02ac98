// Any bytes as a glyph list: the category index stays consistent with GlyphCount and never
// points outside the list.
#include "fuzz/FuzzSupport.h"
#include "glyphs/GlyphListFile.h"

using namespace glyphora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static GlyphLibrary library;
    LoadGlyphListText(library, fuzz::AsText(data, size));

    fuzz::Require(library.GlyphCount >= 0 && library.GlyphCount < kGlyphListSize, "count in range");
    fuzz::Require(library.MonoliteralCount >= 0 && library.MonoliteralCount <= library.GlyphCount,
                  "monoliterals within the list");
    int counted = 0;
    for (int row = 1; row < kCategoryRows; ++row) {
        const CategoryRow& c = library.CategoryIndex[row];
        fuzz::Require(c.count >= 0, "no negative count");
        if (c.count > 0)
            fuzz::Require(c.start >= 1 && c.start + c.count - 1 <= library.GlyphCount,
                          "a category lies inside the list");
        counted += c.count;
    }
    fuzz::Require(counted <= library.GlyphCount, "the categories hold no more than the list");
    for (int row = 3; row < kCategoryRows; ++row) {
        const CategoryRow& prev = library.CategoryIndex[row - 1];
        fuzz::Require(library.CategoryIndex[row].start == prev.start + prev.count,
                      "each category starts where the one before ends");
    }
    return 0;
}

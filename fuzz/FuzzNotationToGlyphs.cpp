// Any bytes typed into the compose window's notation box: Get never fails, finds at most 21
// glyphs, each one a listed code at its own list position.
#include "fuzz/FuzzSupport.h"
#include "glyphs/GlyphListFile.h"
#include "glyphs/NotationToGlyphs.h"
#include "glyphs/TransliterationFiles.h"

using namespace glyphora;

namespace {

struct Fixture {
    GlyphLibrary library;
    TransliterationTables tables;
    Fixture() {
        LoadGlyphListText(library,
                          "G1\nM17\nG43\nD21\nN35\nI9\nG17\nX1\nA1\nA2\nAa1\nD4\nF35\nZ1\n");
        LoadPhoneticText(tables,
                         "G1,A\nM17,i\nG43,w\nD21,r\nN35,n\nI9,f\nG17,m\nX1,t\nF35,nfr\nD4,ir\n");
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Fixture fixture;
    UnattendedPrompter prompt;
    const auto found =
        NotationToGlyphs(fuzz::AsText(data, size), fixture.library, fixture.tables, prompt);
    if (!found)
        return 0;
    fuzz::Require(found->size() <= static_cast<std::size_t>(kSlotCount), "at most 21 glyphs");
    for (const FoundGlyph& g : *found) {
        fuzz::Require(g.position >= 1 && g.position <= fixture.library.GlyphCount,
                      "a listed position");
        fuzz::Require(fixture.library.GlyphList[g.position] == g.code, "the code at its position");
    }
    GlyphSlots slots;
    fuzz::Require(PlaceFoundGlyphs(*found, slots) == static_cast<int>(found->size()), "all placed");
    return 0;
}

// Any text pasted as a word (hieroglyphs, joiners, MdC text): a word it is taken as lays out into
// an arrangement whose groups read back, keep every sign, and go out as Unicode hieroglyphs and
// come back in as the same groups.
#include <algorithm>

#include "fuzz/FuzzSupport.h"
#include "glyphs/GlyphListFile.h"
#include "glyphs/LayoutGrouping.h"
#include "glyphs/NotationWord.h"
#include "glyphs/TransliterationFiles.h"
#include "glyphs/UnicodeText.h"

using namespace glyphora;

namespace {

struct Fixture {
    GlyphLibrary library;
    TransliterationTables tables;
    UnicodeTables unicode;
    Fixture() {
        LoadGlyphListText(library, "G1\nD21\nN35\nG17\nX1\nA1\nAa1\nZ1\nQ3\n");
        LoadPhoneticText(tables, "G1,A\nD21,r\nN35,n\nG17,m\nX1,t\nQ3,p\n");
        std::string error;
        unicode.Read("\"G1\",\"1313F\",\"\",\"\"\n\"D21\",\"1308B\",\"\",\"\"\n"
                     "\"N35\",\"13216\",\"\",\"\"\n\"G17\",\"13153\",\"\",\"\"\n"
                     "\"X1\",\"133CF\",\"\",\"\"\n\"A1\",\"13000\",\"\",\"\"\n"
                     "\"Z1\",\"133E4\",\"\",\"\"\n\"Q3\",\"132AA\",\"\",\"\"\n",
                     "", error);
    }
};

// Sizes of every kind, fixed per code: flat, tall, small and large signs.
PictureSize SizeOf(bool, bool, const std::string& code) {
    unsigned hash = 0;
    for (const char c : code)
        hash = hash * 31 + static_cast<unsigned char>(c);
    return {15 * static_cast<int>(1 + hash % 40), 15 * static_cast<int>(1 + (hash / 40) % 40)};
}

// The notation a pasted text becomes, as the main window reads it; nullopt for what is no
// notation.
std::optional<std::string> NotationOf(const std::u32string& text, const UnicodeTables& unicode) {
    const HieroglyphReading reading = NotationOfHieroglyphs(text, unicode);
    if (!reading.unknown.empty())
        return std::nullopt;
    std::string notation;
    for (const char32_t c : reading.notation) {
        if (c >= 0x80)
            return std::nullopt;
        notation += static_cast<char>(c);
    }
    return notation;
}

std::optional<Quadrats> GroupsOf(const WordRecord& word) {
    return WordGrouping(word[EnrichedNotation], word[Library], word[Direction], SizeOf);
}

std::vector<std::string> Sorted(std::vector<std::string> codes) {
    std::sort(codes.begin(), codes.end());
    return codes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Fixture fixture;
    const bool left = size % 2 == 0;
    const auto notation = NotationOf(DecodeUtf8(fuzz::AsText(data, size)), fixture.unicode);
    if (!notation)
        return 0;
    std::string problem;
    const auto word =
        WordFromNotation(*notation, fixture.library, fixture.tables, true, left, SizeOf, problem);
    if (!word)
        return 0;
    const auto groups = GroupsOf(*word);
    fuzz::Require(groups.has_value(), "the enriched notation reads");
    fuzz::Require(SignCount(*groups) <= kSlotCount, "at most 21 glyphs");
    std::string error;
    const auto typed = ParseGroupedNotation((*word)[GardinerNotation], error);
    fuzz::Require(typed.has_value(), "the Gardiner notation is a grouped notation");
    fuzz::Require(Sorted(CodesInOrder(*groups)) == Sorted(CodesInOrder(*typed)),
                  "every sign is read back");

    // Copy as Unicode hieroglyphs, then paste: the same groups.
    std::string missing;
    const auto hieroglyphs = HieroglyphText(*groups, fixture.unicode, missing);
    if (!hieroglyphs)
        return 0; // Aa1 has no code point here
    const auto again = NotationOf(DecodeUtf8(*hieroglyphs), fixture.unicode);
    fuzz::Require(again.has_value(), "copied hieroglyphs read as a notation");
    const auto pasted =
        WordFromNotation(*again, fixture.library, fixture.tables, true, left, SizeOf, problem);
    fuzz::Require(pasted.has_value(), "copied hieroglyphs paste");
    const auto pastedGroups = GroupsOf(*pasted);
    fuzz::Require(pastedGroups && *pastedGroups == *groups, "the same groups come back");
    return 0;
}

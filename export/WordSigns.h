// A word's signs in reading order with how each joins the one before it: what every form of the
// word that leaves the program (Unicode hieroglyphs, MdC text) is written from.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "core/DictionaryFile.h"
#include "glyphs/EnrichedNotation.h"
#include "glyphs/FlipWord.h"
#include "glyphs/GlyphSlots.h"
#include "glyphs/MdcReader.h"
#include "glyphs/NotationToGlyphs.h"
#include "glyphs/QuadratLayout.h"

namespace glyphora {

/// Reading word after word reuses the same storage, so that an export of a whole dictionary
/// allocates next to nothing per word.
class WordSigns {
public:
    /// The signs as the word's arrangement groups them (GroupingOfLayout, with the pictures of
    /// its own library and direction), or, when the arrangement holds no glyph, as its Gardiner
    /// notation does, read as Get reads a typed one (ReadMdc: "A1-G17", "N35:D21").
    /// `sizeOf(basicLibrary, leftDirection, code)` gives the size of a picture.
    template <typename SizeOf> void Read(const RecordView& word, SizeOf&& sizeOf) {
        codes_.clear();
        joins_.clear();
        if (ReadEnrichedNotation(word[EnrichedNotation], slots_)) {
            const bool basic = word[Library] == "B";
            const bool left = word[Direction] == "L";
            std::array<PictureSize, kSlotCount> pictures{};
            for (std::size_t i = 0; i < pictures.size(); ++i)
                if (slots_.slot[i].Filled())
                    pictures[i] = sizeOf(basic, left, slots_.slot[i].code);
            ReadArrangement(pictures, left);
            if (!codes_.empty())
                return;
        }
        ReadGardinerNotation(word[GardinerNotation]);
    }

    /// The codes, pointing into this object until the next Read.
    std::span<const std::string_view> Codes() const { return codes_; }
    /// NewGroup for the first sign of each group, Below for the first of a further row, else
    /// Beside.
    std::span<const SignJoin> Joins() const { return joins_; }

    Quadrats Grouping() const;
    /// "N35:D21-X1*Z1": "-" between groups, ":" between rows, "*" between the signs of a row.
    void AppendMdc(std::string& out) const;

private:
    void ReadArrangement(std::span<const PictureSize, kSlotCount> pictures, bool leftToRight);
    void ReadGardinerNotation(std::string_view notation);

    GlyphSlots slots_;
    MdcReading gardiner_;
    std::vector<std::string_view> codes_;
    std::vector<SignJoin> joins_;
};

} // namespace glyphora

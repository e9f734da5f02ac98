// Reading order of a word's glyphs and the Sort Gardiner command over the table.
#include "search/SortGardiner.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace glyphora {

namespace {

// The integer part of a right edge scaled by the overlap factor.
long long ScaledEdge(const GlyphSlot& slot, int width, float f) {
    const double edge = (static_cast<double>(slot.left) + width) * static_cast<double>(f);
    return static_cast<long long>(std::floor(std::clamp(edge, -1e18, 1e18)));
}

} // namespace

float OverlapFactor(std::string_view answer) {
    // The number the answer begins with: blanks, a sign, digits and a decimal part.
    std::size_t p = 0;
    while (p < answer.size() && answer[p] == ' ')
        ++p;
    std::size_t end = p;
    if (end < answer.size() && (answer[end] == '+' || answer[end] == '-'))
        ++end;
    bool digits = false;
    while (end < answer.size() && answer[end] >= '0' && answer[end] <= '9')
        ++end, digits = true;
    if (end < answer.size() && answer[end] == '.') {
        ++end;
        while (end < answer.size() && answer[end] >= '0' && answer[end] <= '9')
            ++end, digits = true;
    }
    const double percent =
        digits ? std::strtod(std::string(answer.substr(p, end - p)).c_str(), nullptr) : 0.0;
    return static_cast<float>((100.0 - percent) / 100.0);
}

void OrderWordGlyphs(GlyphSlots& slots, const PictureSizeOf& sizeOf, bool leftToRight, float f) {
    int count = 0;
    while (count < kSlotCount && slots.slot[count].Filled())
        ++count;
    const int last = count - 1;
    if (last <= 0)
        return;
    // Each slot's scaled right edge, which moves with its content.
    long long edge[kSlotCount];
    for (int i = 0; i <= last; ++i)
        edge[i] = ScaledEdge(slots.slot[i], sizeOf(slots.slot[i].code).width, f);
    for (int i = 0; i < last; ++i) {
        // Computed once for slot i, even when its content changes below.
        const long long a = edge[i];
        for (int j = i + 1; j <= last; ++j) {
            const GlyphSlot& si = slots.slot[i];
            const GlyphSlot& sj = slots.slot[j];
            const bool overlap = sj.left < a && si.left < edge[j];
            const bool swap = overlap       ? sj.top < si.top
                              : leftToRight ? sj.left < si.left
                                            : sj.left > si.left;
            if (swap) {
                std::swap(slots.slot[i], slots.slot[j]);
                std::swap(edge[i], edge[j]);
            }
        }
    }
}

namespace {

void AppendGardinerNotation(std::string& out, const GlyphSlots& slots) {
    const std::size_t from = out.size();
    for (const GlyphSlot& slot : slots.slot)
        if (slot.Filled())
            out.append(slot.code).append(" - ");
    if (out.size() != from)
        out.resize(out.size() - 2);
}

} // namespace

GardinerTexts SortGardinerTexts(const GlyphSlots& slots) {
    GardinerTexts texts;
    texts.enrichedNotation = WriteEnrichedNotation(slots, NumberStyle::LeadingBlank);
    AppendGardinerNotation(texts.gardinerNotation, slots);
    return texts;
}

bool AppendSortGardinerTexts(std::string& enriched, std::string& gardiner,
                             std::string_view direction, std::string_view library,
                             std::string_view enrichedNotation, float f,
                             const FolderPictureSizeOf& sizes, GlyphSlots& slots) {
    if (!ReadEnrichedNotation(enrichedNotation, slots) || !slots.slot[0].Filled())
        return false;
    OrderWordGlyphs(slots, WordPictureSizes(sizes, library, direction), direction == "L", f);
    AppendEnrichedNotation(enriched, slots, NumberStyle::LeadingBlank);
    AppendGardinerNotation(gardiner, slots);
    return true;
}

std::optional<GardinerTexts> SortGardinerFields(std::string_view direction,
                                                std::string_view library,
                                                std::string_view enrichedNotation, float f,
                                                const FolderPictureSizeOf& sizes) {
    GlyphSlots slots;
    GardinerTexts texts;
    if (!AppendSortGardinerTexts(texts.enrichedNotation, texts.gardinerNotation, direction, library,
                                 enrichedNotation, f, sizes, slots))
        return std::nullopt;
    return texts;
}

namespace {

// SortGardinerWord with room kept from row to row; the new texts trade places with the old.
bool SortGardinerRow(WordRecord& word, float f, const FolderPictureSizeOf& sizes, GlyphSlots& slots,
                     GardinerTexts& texts) {
    texts.enrichedNotation.clear();
    texts.gardinerNotation.clear();
    if (!AppendSortGardinerTexts(texts.enrichedNotation, texts.gardinerNotation, word[Direction],
                                 word[Library], word[EnrichedNotation], f, sizes, slots))
        return false;
    word[EnrichedNotation].swap(texts.enrichedNotation);
    word[GardinerNotation].swap(texts.gardinerNotation);
    return true;
}

} // namespace

bool SortGardinerWord(WordRecord& word, float f, const FolderPictureSizeOf& sizes) {
    GlyphSlots slots;
    GardinerTexts texts;
    return SortGardinerRow(word, f, sizes, slots, texts);
}

void SortGardinerWords(Dictionary& dictionary, float f, const FolderPictureSizeOf& sizes,
                       const WordDone& afterWord) {
    const int count = dictionary.WordCount() + 1;
    // Only a row whose texts really change makes the dictionary differ from its file.
    std::vector<std::pair<int, WordRecord>> changed;
    GlyphSlots slots;
    GardinerTexts texts;
    for (int row = 0; row < count; ++row) {
        const WordRecord& word = dictionary.Word(row);
        texts.enrichedNotation.clear();
        texts.gardinerNotation.clear();
        if (AppendSortGardinerTexts(texts.enrichedNotation, texts.gardinerNotation, word[Direction],
                                    word[Library], word[EnrichedNotation], f, sizes, slots) &&
            (texts.enrichedNotation != word[EnrichedNotation] ||
             texts.gardinerNotation != word[GardinerNotation])) {
            WordRecord ordered = word;
            ordered[EnrichedNotation].swap(texts.enrichedNotation);
            ordered[GardinerNotation].swap(texts.gardinerNotation);
            changed.emplace_back(row, std::move(ordered));
        }
        if (afterWord)
            afterWord(row, count);
    }
    dictionary.ReplaceWords(std::move(changed));
}

} // namespace glyphora

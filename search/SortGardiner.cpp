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
    int width[kSlotCount];
    for (int i = 0; i <= last; ++i)
        width[i] = sizeOf(slots.slot[i].code).width;
    for (int i = 0; i < last; ++i) {
        // Computed once for slot i, even when its content changes below.
        const long long a = ScaledEdge(slots.slot[i], width[i], f);
        for (int j = i + 1; j <= last; ++j) {
            const GlyphSlot& si = slots.slot[i];
            const GlyphSlot& sj = slots.slot[j];
            const long long b = ScaledEdge(sj, width[j], f);
            const bool overlap = sj.left < a && si.left < b;
            const bool swap = overlap       ? sj.top < si.top
                              : leftToRight ? sj.left < si.left
                                            : sj.left > si.left;
            if (swap) {
                std::swap(slots.slot[i], slots.slot[j]);
                std::swap(width[i], width[j]);
            }
        }
    }
}

GardinerTexts SortGardinerTexts(const GlyphSlots& slots) {
    GardinerTexts texts;
    texts.enrichedNotation = WriteEnrichedNotation(slots, NumberStyle::LeadingBlank);
    for (const GlyphSlot& slot : slots.slot)
        if (slot.Filled())
            texts.gardinerNotation.append(slot.code).append(" - ");
    if (!texts.gardinerNotation.empty())
        texts.gardinerNotation.resize(texts.gardinerNotation.size() - 2);
    return texts;
}

std::optional<GardinerTexts> SortGardinerFields(std::string_view direction,
                                                std::string_view library,
                                                const std::string& enrichedNotation, float f,
                                                const FolderPictureSizeOf& sizes) {
    GlyphSlots slots;
    if (!ReadEnrichedNotation(enrichedNotation, slots) || slots.FilledCount() == 0)
        return std::nullopt;
    OrderWordGlyphs(slots, WordPictureSizes(sizes, library, direction), direction == "L", f);
    return SortGardinerTexts(slots);
}

bool SortGardinerWord(WordRecord& word, float f, const FolderPictureSizeOf& sizes) {
    auto texts =
        SortGardinerFields(word[Direction], word[Library], word[EnrichedNotation], f, sizes);
    if (!texts)
        return false;
    word[EnrichedNotation] = std::move(texts->enrichedNotation);
    word[GardinerNotation] = std::move(texts->gardinerNotation);
    return true;
}

SortGardinerOutcome SortGardinerWords(DictionaryStore& store, float f,
                                      const FolderPictureSizeOf& sizes, const WordDone& afterWord) {
    if (store.NewWordFlag)
        return SortGardinerOutcome::Refused;
    const int count = std::min(store.WordCount, kLastRow) + 1;
    bool stored = false;
    for (int row = 0; row < count; ++row) {
        stored |= SortGardinerWord(store.Words[row], f, sizes);
        if (afterWord)
            afterWord(row, count);
    }
    if (stored)
        MarkWordsStored(store);
    return SortGardinerOutcome::Done;
}

} // namespace glyphora

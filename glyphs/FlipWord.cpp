// The arithmetic of direction flipping and the commands that run it on the table.
#include "glyphs/FlipWord.h"

#include <algorithm>
#include <climits>

#include "core/StoreCommand.h"

namespace glyphora {

namespace {

int Clamped(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

} // namespace

PictureSizeOf WordPictureSizes(const FolderPictureSizeOf& sizes, std::string_view library,
                               std::string_view direction) {
    const bool basic = library == "B";
    const bool left = direction == "L";
    return [&sizes, basic, left](const std::string& code) { return sizes(basic, left, code); };
}

void MirrorSlots(GlyphSlots& slots, const PictureSizeOf& sizeOf) {
    int n = 0;
    while (n < kSlotCount && slots.slot[n].Filled())
        ++n;
    if (n == 0)
        return;
    long long rightEdges[kSlotCount];
    long long right = LLONG_MIN;
    for (int i = 0; i < n; ++i) {
        rightEdges[i] =
            static_cast<long long>(slots.slot[i].left) + sizeOf(slots.slot[i].code).width;
        right = std::max(right, rightEdges[i]);
    }
    for (int i = 0; i < n; ++i)
        slots.slot[i].left = Clamped(right - rightEdges[i]);
}

std::optional<std::string_view> FlippedDirection(std::string_view direction, FlipMode mode) {
    const bool wasLeft = direction == "L";
    if ((mode == FlipMode::Left && wasLeft) || (mode == FlipMode::Right && direction == "R"))
        return std::nullopt;
    return wasLeft ? "R" : "L";
}

bool AppendFlippedNotation(std::string& out, std::string_view direction, std::string_view library,
                           std::string_view enrichedNotation, const FolderPictureSizeOf& sizes,
                           GlyphSlots& slots) {
    if (!ReadEnrichedNotation(enrichedNotation, slots))
        return false;
    // The widths are those of the pictures shown so far, from the old direction's folder.
    MirrorSlots(slots, WordPictureSizes(sizes, library, direction));
    AppendEnrichedNotation(out, slots, NumberStyle::LeadingBlank);
    return true;
}

std::optional<FlippedWord> FlipFields(std::string_view direction, std::string_view library,
                                      std::string_view enrichedNotation, FlipMode mode,
                                      const FolderPictureSizeOf& sizes) {
    const auto turned = FlippedDirection(direction, mode);
    if (!turned)
        return std::nullopt;
    FlippedWord flipped{*turned, std::nullopt};
    GlyphSlots slots;
    std::string notation;
    if (AppendFlippedNotation(notation, direction, library, enrichedNotation, sizes, slots))
        flipped.enrichedNotation = std::move(notation);
    return flipped;
}

namespace {

// FlipWord with room kept from row to row: the slots, and the text the new notation is written
// into, which then trades places with the old one.
bool FlipRow(WordRecord& word, FlipMode mode, const FolderPictureSizeOf& sizes, GlyphSlots& slots,
             std::string& notation) {
    const auto turned = FlippedDirection(word[Direction], mode);
    if (!turned)
        return false;
    notation.clear();
    if (AppendFlippedNotation(notation, word[Direction], word[Library], word[EnrichedNotation],
                              sizes, slots))
        word[EnrichedNotation].swap(notation);
    word[Direction].assign(*turned);
    return true;
}

} // namespace

bool FlipWord(WordRecord& word, FlipMode mode, const FolderPictureSizeOf& sizes) {
    GlyphSlots slots;
    std::string notation;
    return FlipRow(word, mode, sizes, slots, notation);
}

ShownFlip FlipShownWord(Dictionary& dictionary, const ProgramSettings& settings,
                        StoreRequest& request, FlipMode mode, const FolderPictureSizeOf& sizes,
                        Prompter& prompt) {
    if (!dictionary.HasCurrentRow())
        return ShownFlip::Refused;
    const int row = dictionary.CurrentWord();
    WordRecord word = dictionary.Word(row);
    if (!FlipWord(word, mode, sizes))
        return ShownFlip::Unchanged;
    const Dictionary::Step step(dictionary, StepName("Flip", row));
    request.shown.enrichedNotation = word[EnrichedNotation];
    dictionary.ReplaceWord(row, std::move(word));
    request.newWord = false;
    request.insert = false;
    StoreWord(dictionary, settings, request, prompt);
    return ShownFlip::Flipped;
}

FlipAllOutcome FlipAllWords(Dictionary& dictionary, FlipMode mode, const FolderPictureSizeOf& sizes,
                            const WordDone& afterWord) {
    // The blank row of a new dictionary is no word to turn.
    if (dictionary.IsEmpty())
        return FlipAllOutcome::Done;
    const int count = dictionary.WordCount() + 1;
    FlipAllOutcome outcome = FlipAllOutcome::Done;
    std::vector<std::pair<int, WordRecord>> flipped;
    GlyphSlots slots;
    std::string notation;
    for (int row = 0; row < count; ++row) {
        // Only a word that turns is copied, to take its new texts.
        if (FlippedDirection(dictionary.Word(row)[Direction], mode)) {
            WordRecord word = dictionary.Word(row);
            FlipRow(word, mode, sizes, slots, notation);
            flipped.emplace_back(row, std::move(word));
        }
        if (afterWord && !afterWord(row, count)) {
            outcome = row + 1 < count ? FlipAllOutcome::Cancelled : FlipAllOutcome::Done;
            break;
        }
    }
    dictionary.ReplaceWords(std::move(flipped));
    return outcome;
}

} // namespace glyphora

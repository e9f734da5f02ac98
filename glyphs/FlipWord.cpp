// The arithmetic of direction flipping and the commands that run it on the table.
#include "glyphs/FlipWord.h"

#include <algorithm>
#include <climits>

namespace glyphora {

namespace {

int Clamped(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

} // namespace

PictureSizeOf WordPictureSizes(const FolderPictureSizeOf& sizes, const WordRecord& word) {
    const bool basic = word[Library] == "B";
    const bool left = word[Direction] == "L";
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

bool FlipWord(WordRecord& word, FlipMode mode, const FolderPictureSizeOf& sizes) {
    const bool wasLeft = word[Direction] == "L";
    if ((mode == FlipMode::Left && wasLeft) || (mode == FlipMode::Right && word[Direction] == "R"))
        return false;
    // The widths are those of the pictures shown so far, from the old direction's folder.
    const PictureSizeOf sizeOf = WordPictureSizes(sizes, word);
    GlyphSlots slots;
    const bool readable = ReadEnrichedNotation(word[EnrichedNotation], slots);
    word[Direction].assign(1, wasLeft ? 'R' : 'L');
    if (!readable)
        return true;
    MirrorSlots(slots, sizeOf);
    word[EnrichedNotation] = WriteEnrichedNotation(slots, NumberStyle::LeadingBlank);
    return true;
}

bool StorePendingNewWord(DictionaryStore& store, const ShownWord& shown, Prompter& prompt) {
    return !store.NewWordFlag || StoreWord(store, shown, prompt);
}

ShownFlip FlipShownWord(DictionaryStore& store, ShownWord& shown, FlipMode mode,
                        const FolderPictureSizeOf& sizes, Prompter& prompt) {
    if (!StorePendingNewWord(store, shown, prompt) ||
        !DictionaryStore::IsTableRow(store.CurrentWord))
        return ShownFlip::Refused;
    WordRecord& word = store.Words[store.CurrentWord];
    if (!FlipWord(word, mode, sizes))
        return ShownFlip::Unchanged;
    shown.enrichedNotation = word[EnrichedNotation];
    StoreWord(store, shown, prompt);
    return ShownFlip::Flipped;
}

void MarkWordsStored(DictionaryStore& store) {
    store.NewWordFlag = false;
    store.EditWordFlag = false;
    store.InsertFlag = false;
    store.DialogOK = false;
    store.DictionaryChanged = true;
}

FlipAllOutcome FlipAllWords(DictionaryStore& store, FlipMode mode, const FolderPictureSizeOf& sizes,
                            const WordDone& afterWord) {
    if (store.NewWordFlag)
        return FlipAllOutcome::Refused;
    const int count = std::min(store.WordCount, kLastRow) + 1;
    FlipAllOutcome outcome = FlipAllOutcome::Done;
    bool changed = false;
    for (int row = 0; row < count; ++row) {
        changed |= FlipWord(store.Words[row], mode, sizes);
        if (afterWord && !afterWord(row, count)) {
            outcome = row + 1 < count ? FlipAllOutcome::Cancelled : FlipAllOutcome::Done;
            break;
        }
    }
    if (changed)
        MarkWordsStored(store);
    return outcome;
}

} // namespace glyphora

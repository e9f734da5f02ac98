// The plain helpers of the model.
#include "tests/sequences/Expected.h"

namespace glyphora::testing {

ShownWord ShownOf(const WordRecord& word) {
    return {word[EnrichedNotation], word[GardinerNotation], word[Transliteration], word[Meaning],
            word[Comment]};
}

void Expected::ShowRow(int row) {
    if (words.empty()) {
        shown = {};
        return;
    }
    current = row;
    shown = ShownOf(words[static_cast<std::size_t>(row)]);
}

void Expected::BeginStep(bool movesFile) {
    EndStep();
    history.resize(static_cast<std::size_t>(done));
    if (clean > done)
        clean = -1;
    HistoryEntry entry;
    entry.before = Now();
    entry.movesFile = movesFile;
    entry.currentBefore = current;
    history.push_back(std::move(entry));
    ++done;
    stepOpen = true;
}

void Expected::EndStep() {
    if (!stepOpen)
        return;
    history.back().currentAfter = current;
    stepOpen = false;
}

void Expected::MarkClean() {
    EndStep();
    clean = done;
}

void Expected::ResetHistory() {
    history.clear();
    done = 0;
    clean = 0;
    stepOpen = false;
}

void Expected::Take(const Texts& texts, bool movesFile, int row) {
    words = texts.words;
    header = texts.header;
    hasHeader = texts.hasHeader;
    if (movesFile)
        file = texts.file;
    changed = done != clean;
    current = row;
    ShowRow(row);
}

bool Expected::UndoStep() {
    EndStep();
    if (done == 0)
        return false;
    HistoryEntry& entry = history[static_cast<std::size_t>(--done)];
    entry.after = Now();
    Take(entry.before, entry.movesFile, entry.currentBefore);
    return true;
}

bool Expected::RedoStep() {
    EndStep();
    if (done == static_cast<int>(history.size()))
        return false;
    const HistoryEntry& entry = history[static_cast<std::size_t>(done++)];
    Take(entry.after, entry.movesFile, entry.currentAfter);
    return true;
}

std::string ClipboardText(const WordRecord& word) {
    std::string text = word[0];
    for (std::size_t k = 1; k < word.size(); ++k)
        text += "|" + word[k];
    return text;
}

std::string BaseName(const std::string& file) {
    const auto slash = file.rfind('/');
    return slash == std::string::npos ? file : file.substr(slash + 1);
}

std::string SavedName(const std::string& file) {
    const std::string csv = ".csv";
    if (BaseName(file).size() > csv.size() && file.ends_with(csv))
        return file.substr(0, file.size() - csv.size()) + ".gld";
    return file;
}

} // namespace glyphora::testing

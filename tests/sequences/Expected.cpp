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

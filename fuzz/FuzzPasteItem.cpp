// Any bytes as clipboard text: a paste item that parses is a word with a direction, and the
// word's own paste item parses back to the same word.
#include "core/WordEditing.h"
#include "fuzz/FuzzSupport.h"

using namespace glyphora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto word = ParsePasteItem(fuzz::AsText(data, size));
    if (!word)
        return 0;
    fuzz::Require((*word)[Direction] == "R" || (*word)[Direction] == "L",
                  "a pasted word has a direction");
    const auto again = ParsePasteItem(PasteItemText(*word));
    fuzz::Require(again.has_value() && *again == *word, "a copied word pastes back unchanged");
    return 0;
}

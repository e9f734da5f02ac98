// The word table's whole-table operations.
#include "core/DictionaryStore.h"

namespace glyphora {

void DictionaryStore::ClearTable() {
    // Assigning empty records also gives back the memory of long texts.
    for (auto& row : Words)
        row = WordRecord{};
}

bool DictionaryStore::IsEmpty() const {
    return WordCount < 0 || (WordCount == 0 && Words[0][GardinerNotation].empty());
}

} // namespace glyphora

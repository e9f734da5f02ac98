// The word table's whole-table operations.
#include "core/DictionaryStore.h"

namespace glyphora {

void DictionaryStore::ClearTable() {
    // Assigning empty records also gives back the memory of long texts.
    for (auto& row : Words)
        row = WordRecord{};
}

bool DictionaryStore::IsEmpty() const {
    if (WordCount < 0)
        return true;
    if (WordCount > 0)
        return false;
    for (const std::string& field : Words[0])
        if (!field.empty())
            return false;
    return true;
}

} // namespace glyphora

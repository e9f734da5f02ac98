// The word table's whole-table operations.
#include "core/DictionaryStore.h"

namespace glyphora {

void DictionaryStore::ClearTable() {
    for (auto& row : Words)
        for (auto& field : row)
            field.clear();
}

bool DictionaryStore::IsEmpty() const {
    return WordCount < 0 || (WordCount == 0 && Words[0][GardinerNotation].empty());
}

} // namespace glyphora

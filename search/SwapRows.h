// Exchanging two rows of the word table, all seven fields.
#pragma once

#include <utility>

#include "core/DictionaryStore.h"

namespace glyphora {

/// `SwapRows(i, j)`: rows i and j of `Words` change places, field by field.
inline void SwapRows(DictionaryStore& store, int i, int j) {
    std::swap(store.Words[i], store.Words[j]);
}

} // namespace glyphora

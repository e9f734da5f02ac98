// Pieces the fuzz targets share: a crash on a broken rule, and bytes as text.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/UnattendedPrompter.h"

namespace glyphora::fuzz {

/// Aborts (so libFuzzer keeps the input) when a property the code promises does not hold.
inline void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

inline std::string AsText(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

} // namespace glyphora::fuzz

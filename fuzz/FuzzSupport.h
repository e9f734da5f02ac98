// Pieces the fuzz targets share: a prompter that answers nothing and a crash on a broken rule.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/Prompter.h"

namespace glyphora::fuzz {

/// Counts prompts and answers every question with the choice that changes nothing.
class SilentPrompter final : public Prompter {
public:
    Answer Message(const std::string&, const std::string&, Buttons b, Icon) override {
        ++messages;
        return b == Buttons::OK ? Answer::OK : Answer::Cancel;
    }
    std::optional<std::string> Input(const std::string&, const std::string&,
                                     const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> OpenFile(const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> SaveFile(const std::string&, const std::string&) override {
        return std::nullopt;
    }
    void Beep() override {}
    int messages = 0;
};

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

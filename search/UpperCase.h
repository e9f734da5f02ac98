// Upper-casing of the 8-bit texts, as search and sort use it when case is to be ignored.
#pragma once

#include <string>

namespace glyphora {

/// The capital of a Latin-1 letter (a-z and the accented small letters); any other byte is
/// returned unchanged.
inline char UpperCaseByte(char ch) {
    const auto c = static_cast<unsigned char>(ch);
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return static_cast<char>(c - 0x20);
    return ch;
}

/// Upper-cases `text` in place, byte by byte.
inline void UpperCaseInPlace(std::string& text) {
    for (char& ch : text)
        ch = UpperCaseByte(ch);
}

} // namespace glyphora

// Names of the cases of parameterised tests, so that a failure, and the list CTest prints, read
// as what was tried ("Wildcards/WildcardMatchTest.MatchesTheWholeText/A1_G17_star") instead of
// as the bytes of a struct.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace glyphora::testing {

/// `text` as a test name: letters and digits kept, "*" and "?" spelled out, any other run of
/// characters one "_"; "Empty" for a text without a letter or digit.
inline std::string CaseIdentifier(std::string_view text) {
    std::string name;
    bool gap = false;
    const auto add = [&](std::string_view part) {
        if (gap && !name.empty())
            name += '_';
        gap = false;
        name += part;
    };
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) && byte < 0x80)
            add(std::string_view(&c, 1));
        else if (c == '*')
            gap = true, add("star"), gap = true;
        else if (c == '?')
            gap = true, add("any"), gap = true;
        else
            gap = true;
    }
    return name.empty() ? "Empty" : name;
}

/// A name generator for INSTANTIATE_TEST_SUITE_P that names each case by `describe(param)`, made
/// an identifier; a name already taken by an earlier case of the suite gets "_2", "_3", ...
/// GoogleTest builds the generator anew for every case: the names taken live with the lambda's
/// type, which is the call site's own.
template <class Describe> auto CaseNamesBy(Describe describe) {
    static std::set<std::string> taken;
    return [describe](const auto& info) {
        const std::string base = CaseIdentifier(describe(info.param));
        std::string name = base;
        for (int n = 2; !taken.insert(name).second; ++n)
            name = base + "_" + std::to_string(n);
        return name;
    };
}

} // namespace glyphora::testing

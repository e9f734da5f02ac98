// Any pattern against any text: the matcher never fails, "*" matches everything, a pattern
// without wildcard characters matches only itself, and the whole-word test never fails.
#include <cstring>

#include "fuzz/FuzzSupport.h"
#include "search/WholeWord.h"
#include "search/WildcardMatch.h"

using namespace glyphora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = fuzz::AsText(data, size);
    // The input is the pattern, a NUL, then the text.
    const std::size_t split = input.find('\0');
    const std::string pattern = input.substr(0, split);
    const std::string text = split == std::string::npos ? std::string() : input.substr(split + 1);

    const bool matched = WildcardMatch(text, pattern);
    fuzz::Require(WildcardMatch(text, "*"), "a star matches everything");
    if (pattern.find_first_of("*?#[") == std::string::npos)
        fuzz::Require(matched == (text == pattern), "a plain pattern matches only itself");

    const std::size_t at = text.find(pattern);
    if (!pattern.empty() && at != std::string::npos)
        IsWholeWord(at + 1, pattern, text);
    return 0;
}

// The classic order as a permutation of the letters among themselves.
//
// The k-th letter of the classic order is sent to the k-th smallest letter code, so byte
// comparison of the forward forms follows the classic order. Because the letters only trade
// places, every other character can map to itself and both directions stay exact inverses.
#include "tools/Trans2CodeData.h"

#include <algorithm>
#include <array>

#include "core/FieldReader.h"
#include "tools/TransliterationAlphabet.h"

namespace glyphora::tools {

std::string Trans2CodeText() {
    std::array<char, 256> forward{}, backward{};
    for (int c = 0; c < 256; ++c)
        forward[c] = backward[c] = static_cast<char>(c);
    std::string byCode(kClassicOrder);
    std::sort(byCode.begin(), byCode.end());
    for (std::size_t k = 0; k < kClassicOrder.size(); ++k) {
        forward[static_cast<unsigned char>(kClassicOrder[k])] = byCode[k];
        backward[static_cast<unsigned char>(byCode[k])] = kClassicOrder[k];
    }

    std::string text;
    for (int c = 31; c <= 255; ++c) {
        if (c == '"') {
            // No field can hold a double quote (nor can a dictionary file): it maps to nothing.
            text += "\"\",\"\"\r\n";
            continue;
        }
        AppendQuotedField(text, std::string(1, forward[c]));
        text += ',';
        AppendQuotedField(text, std::string(1, backward[c]));
        text += "\r\n";
    }
    return text;
}

} // namespace glyphora::tools

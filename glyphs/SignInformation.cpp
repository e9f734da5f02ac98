// Gathering a sign's names, description, function and values.
#include "glyphs/SignInformation.h"

#include <algorithm>

namespace glyphora {

SignInformation DescribeSign(const std::string& code, const UnicodeTables* unicode,
                             const TransliterationTables& phonetic) {
    SignInformation info;
    info.code = code;
    info.sign = unicode ? unicode->SignOfCode(code) : nullptr;
    const int last = std::min(phonetic.PhoneticLast, kPhoneticRows - 1);
    for (int row = 0; row <= last; ++row) {
        const PhoneticRecord& record = phonetic.PhoneticTable[static_cast<std::size_t>(row)];
        if (record.code != code)
            continue;
        if (IsClassifierValue(record.value))
            info.classifierWords.push_back(record.value.substr(1, record.value.size() - 2));
        else
            info.sounds.push_back(record.value);
    }
    return info;
}

} // namespace glyphora

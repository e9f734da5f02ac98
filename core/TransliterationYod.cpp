// The three yods and their names.
#include "core/TransliterationYod.h"

#include <algorithm>
#include <cctype>

namespace glyphora {

namespace {

struct YodRow {
    YodLetter yod;
    std::string_view name;
    std::string_view text;
};

constexpr YodRow kYods[] = {
    {YodLetter::IWithHookAbove, "hook", "\u1EC9"},
    {YodLetter::GlottalI, "glottal", "\uA7BD"},
    {YodLetter::IWithRightHalfRing, "ring", "i\u0357"},
};

const YodRow& RowOf(YodLetter yod) {
    return *std::find_if(std::begin(kYods), std::end(kYods),
                         [yod](const YodRow& row) { return row.yod == yod; });
}

} // namespace

std::string_view YodText(YodLetter yod) {
    return RowOf(yod).text;
}

std::string_view YodName(YodLetter yod) {
    return RowOf(yod).name;
}

std::optional<YodLetter> YodNamed(std::string_view name) {
    for (const YodRow& row : kYods)
        if (std::equal(
                name.begin(), name.end(), row.name.begin(), row.name.end(),
                [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; }))
            return row.yod;
    return std::nullopt;
}

} // namespace glyphora

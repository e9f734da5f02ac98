// Any bytes as Trans2Code.csv: the codes below 31 stay empty, and mapping any text through the
// table loaded never fails.
#include "fuzz/FuzzSupport.h"
#include "glyphs/TransliterationFiles.h"

using namespace glyphora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static TransliterationTables tables;
    tables = TransliterationTables{};
    const std::string text = fuzz::AsText(data, size);
    LoadTrans2CodeText(tables, text);
    for (int d = 0; d < 2; ++d)
        for (int c = 0; c < 31; ++c)
            fuzz::Require(tables.Trans2CodeTable[d][c].empty(), "codes below 31 have no entry");
    const std::string sample = text.substr(0, 64);
    const std::string forward = MapTransliteration(tables, sample, 0);
    MapTransliteration(tables, forward, 1);
    return 0;
}

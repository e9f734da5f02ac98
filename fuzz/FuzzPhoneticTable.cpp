// Any bytes as Phonetic.csv: PhoneticLast always names the last row filled, inside the table.
#include "fuzz/FuzzSupport.h"
#include "glyphs/TransliterationFiles.h"

using namespace glyphora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static TransliterationTables tables;
    tables = TransliterationTables{};
    LoadPhoneticText(tables, fuzz::AsText(data, size));
    fuzz::Require(tables.PhoneticLast >= -1 && tables.PhoneticLast < kPhoneticRows,
                  "PhoneticLast inside the table");
    for (int row = tables.PhoneticLast + 1; row < kPhoneticRows; ++row)
        fuzz::Require(tables.PhoneticTable[row].code.empty() &&
                          tables.PhoneticTable[row].value.empty(),
                      "no row filled after PhoneticLast");
    return 0;
}

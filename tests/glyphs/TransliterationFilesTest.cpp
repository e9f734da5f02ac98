// Loading the phonetic and character-code tables, their limits, and mapping texts.
#include "glyphs/TransliterationFiles.h"

#include <gtest/gtest.h>

#include "tests/support/ScriptedPrompter.h"

namespace glyphora {
namespace {

const std::string kData = GLYPHORA_TEST_DATA "/glyphs";

std::string PhoneticRecords(int n) {
    std::string text;
    for (int i = 0; i < n; ++i)
        text += "C" + std::to_string(i) + ",v" + std::to_string(i) + "\n";
    return text;
}

struct PhoneticCase {
    const char* name;
    friend void PrintTo(const PhoneticCase& c, std::ostream* os) { *os << c.name; }
    std::string text;
    TableLoad outcome;
    int phoneticLast;
};

class PhoneticTextTest : public ::testing::TestWithParam<PhoneticCase> {};

TEST_P(PhoneticTextTest, LastRowIsTheLastFilled) {
    const PhoneticCase& c = GetParam();
    TransliterationTables tables;
    ASSERT_EQ(LoadPhoneticText(tables, PhoneticRecords(kPhoneticRows)), TableLoad::Ok);
    EXPECT_EQ(LoadPhoneticText(tables, c.text), c.outcome);
    EXPECT_EQ(tables.PhoneticLast, c.phoneticLast);
    for (int r = c.phoneticLast + 1; r < kPhoneticRows; ++r)
        ASSERT_TRUE(tables.PhoneticTable[r].code.empty()) << "row " << r << " is left over";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhoneticTextTest,
    ::testing::Values(PhoneticCase{"Empty", "", TableLoad::Partial, -1},
                      PhoneticCase{"OneRecord", "G17,m\n", TableLoad::Ok, 0},
                      PhoneticCase{"TwoOnOneLine", "G17,m,N35,n", TableLoad::Ok, 1},
                      PhoneticCase{"FullTable", PhoneticRecords(kPhoneticRows), TableLoad::Ok,
                                   kPhoneticRows - 1},
                      PhoneticCase{"OneTooMany", PhoneticRecords(kPhoneticRows + 1),
                                   TableLoad::Partial, kPhoneticRows - 1},
                      PhoneticCase{"HalfRecordTooMany", PhoneticRecords(kPhoneticRows) + "X1\n",
                                   TableLoad::Partial, kPhoneticRows - 1},
                      PhoneticCase{"HalfRecordAtTheEnd", "G17,m\nN35\n", TableLoad::Partial, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoadPhonetic, ReadsCodeAndValueOfEachRecord) {
    TransliterationTables tables;
    testing::ScriptedPrompter prompt;
    ASSERT_EQ(LoadPhonetic(tables, kData + "/app", prompt), TableLoad::Ok);
    EXPECT_TRUE(prompt.records.empty());
    EXPECT_EQ(tables.PhoneticLast, 5);
    EXPECT_EQ(tables.PhoneticTable[0].code, "G17");
    EXPECT_EQ(tables.PhoneticTable[0].value, "m");
    EXPECT_EQ(tables.PhoneticTable[4].code, "R8");
    EXPECT_EQ(tables.PhoneticTable[4].value, "nTr");
}

TEST(LoadPhonetic, HalfRecordIsReportedAndTheRestKept) {
    TransliterationTables tables;
    testing::ScriptedPrompter prompt;
    EXPECT_EQ(LoadPhonetic(tables, kData + "/broken", prompt), TableLoad::Partial);
    EXPECT_EQ(tables.PhoneticLast, 0);
    ASSERT_EQ(prompt.Messages(),
              std::vector<std::string>{"The file: '" + kData +
                                       "/broken/Lists/Phonetic.csv' ends in the middle of record "
                                       "2. Only the records before it are used."});
    EXPECT_EQ(prompt.records[0].icon, Icon::Exclamation);
}

TEST(LoadTransliterationTables, MissingFilesStopTheProgram) {
    TransliterationTables tables;
    testing::ScriptedPrompter prompt;
    EXPECT_EQ(LoadPhonetic(tables, kData + "/nowhere", prompt), TableLoad::NotFound);
    EXPECT_EQ(LoadTrans2Code(tables, kData + "/nowhere", prompt), TableLoad::NotFound);
    ASSERT_EQ(prompt.records.size(), 2u);
    EXPECT_EQ(prompt.records[0].text, "The file: '" + kData +
                                          "/nowhere/Lists/Phonetic.csv' was not found. The "
                                          "program will stop");
    EXPECT_EQ(prompt.records[1].text, "The file: '" + kData +
                                          "/nowhere/Lists/Trans2Code.csv' was not found. The "
                                          "program will stop");
    for (const auto& r : prompt.records) {
        EXPECT_EQ(r.title, "Error");
        EXPECT_EQ(r.icon, Icon::Stop);
    }
}

TEST(LoadTrans2Code, RecordKBelongsToCode31PlusK) {
    TransliterationTables tables;
    testing::ScriptedPrompter prompt;
    ASSERT_EQ(LoadTrans2Code(tables, kData + "/app", prompt), TableLoad::Ok);
    EXPECT_TRUE(prompt.records.empty());
    EXPECT_EQ(tables.Trans2CodeTable[0][31], "x1F");
    EXPECT_EQ(tables.Trans2CodeTable[0][32], "x20") << "the blank is the second record";
    EXPECT_EQ(tables.Trans2CodeTable[1][32], " ");
    EXPECT_EQ(tables.Trans2CodeTable[0][255], "xFF");
    EXPECT_EQ(tables.Trans2CodeTable[1][255], "\xFF");
    for (int c = 0; c < 31; ++c)
        EXPECT_EQ(tables.Trans2CodeTable[0][c], "") << c;

    EXPECT_EQ(MapTransliteration(tables, "nfr \xE9", 0), "x6Ex66x72x20xE9");
    EXPECT_EQ(MapTransliteration(tables, "a\tb\x01", 0), "x61x62") << "codes below 31 vanish";
    EXPECT_EQ(MapTransliteration(tables, "nfr", 1), "nfr");
}

TEST(LoadTrans2Code, ShortFileKeepsWhatWasRead) {
    TransliterationTables tables;
    testing::ScriptedPrompter prompt;
    ASSERT_EQ(LoadTrans2Code(tables, kData + "/app", prompt), TableLoad::Ok);
    EXPECT_EQ(LoadTrans2Code(tables, kData + "/broken", prompt), TableLoad::Partial);
    EXPECT_EQ(tables.Trans2CodeTable[0][65], "x41");
    EXPECT_EQ(tables.Trans2CodeTable[0][66], "") << "the half record is not used";
    EXPECT_EQ(tables.Trans2CodeTable[1][200], "") << "nothing is left of the earlier table";
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(prompt.Messages()[0], "The file: '" + kData +
                                        "/broken/Lists/Trans2Code.csv' ends in the middle of "
                                        "record 36. Only the records before it are used.");
}

TEST(LoadTrans2CodeText, FewerThan225RecordsIsPartial) {
    TransliterationTables tables;
    EXPECT_EQ(LoadTrans2CodeText(tables, "\"a\",\"a\"\n\"b\",\"b\"\n"), TableLoad::Partial);
    EXPECT_EQ(tables.Trans2CodeTable[0][32], "b");
    EXPECT_EQ(MapTransliteration(tables, "  !", 0), "bb");
}

} // namespace
} // namespace glyphora

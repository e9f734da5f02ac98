// Reading and writing dictionary files: header detection, the end of the record list, limits,
// failures, and the round trip of every byte a field may hold.
#include "core/DictionaryFile.h"

#include <gtest/gtest.h>

#include <string>

namespace glyphora {
namespace {

// Joined to the next literal by the compiler, so GLYPHORA_TEST_DATA must itself expand to a string
// literal. The trailing slash lets a test append a bare file name, and the Folder failure case
// passes this path as it is.
const std::string kData = GLYPHORA_TEST_DATA "/dictionaries/";

// Builds one row of seven quoted fields ending in CR LF; just Direction and Meaning vary. Both are
// inserted unescaped, so a double quote in either would change the syntax of the row.
std::string Record(const std::string& direction, const std::string& meaning) {
    return "\"" + direction + "\",\"B\",\"A1(0,0) \",\"A1\",\"r\",\"" + meaning + "\",\"\"\r\n";
}

TEST(DictionaryRead, FileWithoutHeader) {
    const auto r = ReadDictionaryFile(kData + "two-words.gld", kTableRows);
    ASSERT_EQ(r.status, DictionaryReadResult::Status::Ok);
    EXPECT_FALSE(r.hasHeader);
    // Without a header all texts stay empty; the first row is not copied into them.
    EXPECT_EQ(r.header, HeaderTexts{});
    ASSERT_EQ(r.records.size(), 2u);
    // The comma in "owl, in" must not split the field, and the trailing space of the notation must
    // survive.
    EXPECT_EQ(r.records[1],
              (WordRecord{"L", "E", "G17(0,0) ", "G17", "m", "owl, in", "a comment"}));
    EXPECT_FALSE(r.stoppedAtBadDirection);
}

TEST(DictionaryRead, FileWithHeader) {
    const auto r = ReadDictionaryFile(kData + "with-header.gld", kTableRows);
    ASSERT_EQ(r.status, DictionaryReadResult::Status::Ok);
    EXPECT_TRUE(r.hasHeader);
    EXPECT_EQ(r.header, (HeaderTexts{"Greek Words", "Ann Author", "3 March 2011", "ann@example.org",
                                     "", "", ""}));
    ASSERT_EQ(r.records.size(), 3u);
    EXPECT_EQ(r.records[1][Meaning], "to see, to look");
}

TEST(DictionaryRead, HeaderOnlyHoldsNoRecord) {
    const auto r = ReadDictionaryFile(kData + "header-only.gld", kTableRows);
    ASSERT_EQ(r.status, DictionaryReadResult::Status::Ok);
    EXPECT_TRUE(r.hasHeader);
    // Ending right after a complete header is a valid empty list, unlike a header cut short, which
    // fails with kLoadErrorPastEnd.
    EXPECT_TRUE(r.records.empty());
}

// Only exactly "R" or "L" means "no header"; anything else, even "r", is the header's first text.
TEST(DictionaryRead, HeaderDetectionIsExact) {
    for (std::string first : {"r", "l", "RL", " R x", ""}) {
        const auto r = ParseDictionaryText(
            "\"" + first + "\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n" + Record("R", "one"), kTableRows);
        ASSERT_EQ(r.status, DictionaryReadResult::Status::Ok) << first;
        EXPECT_TRUE(r.hasHeader) << first;
        EXPECT_EQ(r.header[0], first);
        // The valid record after the tested line makes the count meaningful: 1 means the first
        // line was consumed as the header and not counted as a record.
        EXPECT_EQ(r.records.size(), 1u) << first;
    }
    // Quotes are not needed for the match: a bare R is still a Direction, so this line is a
    // record.
    EXPECT_FALSE(ParseDictionaryText("R,B,,,,,\r\n", kTableRows).hasHeader);
}

TEST(DictionaryRead, StopsAtFirstBadDirection) {
    const auto r = ReadDictionaryFile(kData + "stops-at-fifth.gld", kTableRows, 10);
    ASSERT_EQ(r.status, DictionaryReadResult::Status::Ok);
    // A bad Direction ends the list without failing the load: the records before it are kept and
    // the status stays Ok.
    EXPECT_EQ(r.records.size(), 4u);
    EXPECT_TRUE(r.stoppedAtBadDirection);
    // The third argument is the row given to the first record. Four good records take rows 10 to
    // 13, so the bad one stands at 14.
    EXPECT_EQ(r.stopRow, 14);
}

TEST(DictionaryRead, LooseSyntaxOfOtherPrograms) {
    const auto r = ReadDictionaryFile(kData + "loose.gld", kTableRows);
    ASSERT_EQ(r.status, DictionaryReadResult::Status::Ok);
    ASSERT_EQ(r.records.size(), 2u);
    EXPECT_EQ(r.records[0], (WordRecord{"R", "B", "A1(0,0) ", "A1", "r", "unquoted meaning", ""}));
    EXPECT_EQ(r.records[1][Meaning], "after blank lines");
}

TEST(DictionaryRead, StrayQuotesAreLocated) {
    const auto r = ReadDictionaryFile(kData + "stray-quotes.gld", kTableRows, 3);
    ASSERT_EQ(r.status, DictionaryReadResult::Status::Ok);
    ASSERT_EQ(r.records.size(), 2u);
    // Stray quotes are reported beside the records and do not fail the load. Rows count from the
    // given 3, so the two records are rows 3 and 4.
    ASSERT_EQ(r.strayQuotes.size(), 2u);
    EXPECT_EQ(r.strayQuotes[0].row, 3);
    EXPECT_EQ(r.strayQuotes[0].field, Meaning);
    EXPECT_EQ(r.strayQuotes[1].row, 4);
    EXPECT_EQ(r.strayQuotes[1].field, Comment);
}

// One failing file with the code and row it must report. The name becomes part of the test's name,
// so it must be unique and free of spaces and punctuation.
struct FailureCase {
    const char* name;
    std::string file;
    int code;
    int row;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FailureCase. Without it, a failing case would be printed as raw bytes.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class DictionaryReadFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(DictionaryReadFailure, FailsWithCodeAndRow) {
    const auto& c = GetParam();
    const auto r = ReadDictionaryFile(c.file, kTableRows, 7);
    ASSERT_EQ(r.status, DictionaryReadResult::Status::Failed);
    EXPECT_EQ(r.errorCode, c.code);
    EXPECT_EQ(r.errorRow, c.row);
    // A failure hands over no partial list, even for Truncated, which fails one row after the
    // first.
    EXPECT_TRUE(r.records.empty());
    const std::string message = LoadFailureMessage(r);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // the code, then two spaces.
    EXPECT_EQ(message.rfind(std::to_string(c.code) + "  ", 0), 0u) << message;
    // The leading space keeps a longer number from passing: a message ending in 17 does not match
    // row 7.
    EXPECT_TRUE(message.ends_with(" " + std::to_string(c.row))) << message;
}

// Rows count from 7. Truncated fails at 8, its second record, while ShortHeader fails at 7 because
// a header takes no row. A folder exists but cannot be read as a file, so it is Unreadable and not
// NotFound.
INSTANTIATE_TEST_SUITE_P(
    Files, DictionaryReadFailure,
    ::testing::Values(FailureCase{"Truncated", kData + "truncated.gld", kLoadErrorPastEnd, 8},
                      FailureCase{"ShortHeader", kData + "short-header.gld", kLoadErrorPastEnd, 7},
                      FailureCase{"Folder", kData, kLoadErrorUnreadable, 7},
                      FailureCase{"Program", kData + "elf.gld", kLoadErrorUnreadable, 7},
                      FailureCase{"RandomBytes", kData + "random.gld", kLoadErrorUnreadable, 7},
                      FailureCase{"Utf16", kData + "utf16.gld", kLoadErrorUnreadable, 7}),
    [](const auto& info) { return std::string(info.param.name); });

// What no dictionary text holds, whatever else the reader would make of it.
TEST(HoldsBinaryData, NulBytesAndUtf16Marks) {
    // The UTF-16 marks count only as pairs, in either byte order, and also directly behind a UTF-8
    // mark; a single FF byte is ordinary text.
    const struct {
        // The text with the NUL is built with an explicit length of 8, since construction from a
        // plain literal would stop at the NUL and leave nothing to detect.
        std::string text;
        bool binary;
    } cases[] = {
        {"", false},
        {"\"L\",\"B\"", false},
        {std::string("\"L\",\"B\0\"", 8), true},
        {"\xFF\xFE\"", true},
        {"\xFE\xFF\"", true},
        {"\xEF\xBB\xBF\xFF\xFE", true},
        {"\xEF\xBB\xBF\"L\"", false},
        {"\xFF\"L\"", false}, // a Latin-1 letter
    };
    for (const auto& c : cases)
        EXPECT_EQ(HoldsBinaryData(c.text), c.binary) << ::testing::PrintToString(c.text);
}

TEST(DictionaryRead, AByteOrderMarkIsSkipped) {
    const std::string records = Record("L", "one") + Record("R", "two");
    const auto plain = ParseDictionaryText(records, kTableRows);
    const auto marked = ParseDictionaryText("\xEF\xBB\xBF" + records, kTableRows);
    ASSERT_EQ(marked.status, DictionaryReadResult::Status::Ok);
    // If the mark stayed in the first field, that field would no longer be exactly "L" and the
    // first record would be taken for a header.
    EXPECT_FALSE(marked.hasHeader);
    EXPECT_EQ(marked.records, plain.records);
    const auto headed = ParseDictionaryText(
        "\xEF\xBB\xBF\"Words\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n" + records, kTableRows);
    EXPECT_EQ(headed.header[0], "Words");
    EXPECT_EQ(headed.records.size(), 2u);
}

TEST(DictionaryRead, MissingFileIsNotFound) {
    EXPECT_EQ(ReadDictionaryFile(kData + "no-such.gld", kTableRows).status,
              DictionaryReadResult::Status::NotFound);
    // A missing folder on the way gives the same status as a missing file.
    EXPECT_EQ(ReadDictionaryFile(kData + "no-such-folder/x.gld", kTableRows).status,
              DictionaryReadResult::Status::NotFound);
}

TEST(DictionaryRead, UnclosedQuoteInsideARecordFails) {
    for (const std::string& text :
         {Record("R", "one") + "\"R\",\"B\",\"", Record("R", "one") + "\"R"}) {
        const auto r = ParseDictionaryText(text, kTableRows);
        EXPECT_EQ(r.status, DictionaryReadResult::Status::Failed);
        // Rows count from 0 by default, so the complete record is row 0 and the broken one row 1.
        // The two texts break off in the third field and in the Direction itself.
        EXPECT_EQ(r.errorRow, 1);
    }
    // A lone quote after the last record is a record without a Direction: the load stops there.
    const auto r = ParseDictionaryText(Record("R", "one") + "\"", kTableRows);
    ASSERT_EQ(r.status, DictionaryReadResult::Status::Ok);
    EXPECT_EQ(r.records.size(), 1u);
    EXPECT_TRUE(r.stoppedAtBadDirection);
}

TEST(DictionaryRead, RoomLimitsTheRecords) {
    const std::string three = Record("R", "a") + Record("L", "b") + Record("R", "c");
    // Room for exactly as many records as the text holds is enough.
    EXPECT_EQ(ParseDictionaryText(three, 3).records.size(), 3u);
    const auto r = ParseDictionaryText(three, 2, 5);
    EXPECT_EQ(r.status, DictionaryReadResult::Status::Failed);
    EXPECT_EQ(r.errorCode, kLoadErrorOutOfRoom);
    // With room for 2 and a first row of 5, the records fill rows 5 and 6; the third, at row 7, is
    // the one that does not fit.
    EXPECT_EQ(r.errorRow, 7);
    // A bad record after the last one that fits ends the list before the limit is reached.
    EXPECT_EQ(ParseDictionaryText(three + Record("X", "d"), 3).status,
              DictionaryReadResult::Status::Ok);
    // The header uses no room, so even a limit of 0 accepts a file that holds nothing else.
    EXPECT_EQ(ParseDictionaryText("\"head\",,,,,,\r\n", 0).status,
              DictionaryReadResult::Status::Ok);
}

TEST(DictionaryWrite, WritesQuotedFieldsCommasAndCrLf) {
    const HeaderTexts header{"Name", "", "", "", "", "", ""};
    std::vector<WordRecord> words(3);
    words[0] = {"R", "B", "A1(0,0) ", "A1", "r", "to see, to look", ""};
    words[1] = {"L", "E", "", "", "", "", "x"};
    // The last argument is the index of the last word to write, inclusive: 1 writes words[0] and
    // words[1] and leaves the third out. Empty fields are quoted too.
    EXPECT_EQ(SerializeDictionary(&header, words, 1),
              "\"Name\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
              "\"R\",\"B\",\"A1(0,0) \",\"A1\",\"r\",\"to see, to look\",\"\"\r\n"
              "\"L\",\"E\",\"\",\"\",\"\",\"\",\"x\"\r\n");
    // An index of -1 means no words, and a null header writes no header line, so the result is
    // empty.
    EXPECT_EQ(SerializeDictionary(nullptr, words, -1), "");
}

// Every byte but NUL and the double quote, in every field, survives a save and a reload.
TEST(DictionaryWrite, EveryByteRoundTripsInEveryField) {
    // Holds 254 bytes, among them CR, LF and the comma, which would end a field or row outside
    // quotes. The counter is an int because an unsigned char could never exceed 255 and the loop
    // would not end.
    std::string all;
    for (int b = 1; b <= 255; ++b)
        if (b != '"')
            all += static_cast<char>(b);
    for (int field = 0; field < kFieldCount; ++field) {
        HeaderTexts header{"Head", "", "", "", "", "", ""};
        // The first header text must not be exactly "R" or "L", or the line would be read back as
        // a record; "Head" in front rules that out.
        header[static_cast<std::size_t>(field)] = field == 0 ? "Head" + all : all;
        // Both words keep "R" as Direction, because any other bytes there would stop the reload.
        // For field 0, therefore, just the header text is varied in that position, and words[1]
        // uses field 1 instead.
        std::vector<WordRecord> words(2, WordRecord{"R", "B", "", "", "", "", ""});
        if (field > 0)
            words[0][static_cast<std::size_t>(field)] = all;
        // The added spaces show that neither end of a field is trimmed.
        words[1][static_cast<std::size_t>(field == 0 ? 1 : field)] = " " + all + " ";
        const auto r = ParseDictionaryText(SerializeDictionary(&header, words, 1), kTableRows);
        ASSERT_EQ(r.status, DictionaryReadResult::Status::Ok) << field;
        EXPECT_EQ(r.header, header) << field;
        EXPECT_EQ(r.records, words) << field;
        EXPECT_TRUE(r.strayQuotes.empty());
    }
}

// A double quote cannot be kept; the writer turns it into a single quote so no field shifts.
TEST(DictionaryWrite, DoubleQuotesNeverShiftFields) {
    std::vector<WordRecord> words{{"R", "B", "\"", "A1\"", "\"r\"", "the \"great\" house", "\""}};
    // With no header written, the text starts with "R" and its first line is read as a record.
    // Index 0 writes the single word.
    const auto r = ParseDictionaryText(SerializeDictionary(nullptr, words, 0), kTableRows);
    ASSERT_EQ(r.records.size(), 1u);
    EXPECT_EQ(r.records[0], (WordRecord{"R", "B", "'", "A1'", "'r'", "the 'great' house", "'"}));
}

TEST(DictionaryRead, MegabyteFieldAndCrWithoutLf) {
    const std::string big(1 << 20, 'x');
    // A CR plays two parts here: inside quotes it is data, as in "a\rb", and outside them it ends
    // the record even with no LF after it. The large field is 1,048,576 bytes long.
    const auto r = ParseDictionaryText("\"R\",\"B\",\"\",\"" + big +
                                           "\",\"a\rb\",\"m\",\"\"\r\"L\","
                                           "\"B\",\"\",\"\",\"\",\"\",\"\"\r",
                                       kTableRows);
    ASSERT_EQ(r.status, DictionaryReadResult::Status::Ok);
    ASSERT_EQ(r.records.size(), 2u);
    EXPECT_EQ(r.records[0][GardinerNotation], big);
    EXPECT_EQ(r.records[0][Transliteration], "a\rb");
}

} // namespace
} // namespace glyphora

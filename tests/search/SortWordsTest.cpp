// The comb sort by every key: the Gardiner order, case, reverse, the classic order, cancelling,
// and the exact order of the comb sort as it runs on the rows themselves.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "glyphs/TransliterationFiles.h"
#include "search/GardinerOrder.h"
#include "search/SortWords.h"
#include "search/UpperCase.h"
#include "tests/support/CaseNames.h"
#include "tests/support/DictionaryFixture.h"

namespace glyphora {
namespace {

// The table of the classic order: each letter of "A i y a w b p f m n r h H x X z s S q k g t T
// d D" maps forward to a capital from "A" on and back; other characters map to themselves.
TransliterationTables ClassicTables() {
    TransliterationTables tables;
    const std::string order = "AiyawbpfmnrhHxXzsSqkgtTdD";
    for (int c = 31; c < 256; ++c) {
        tables.Trans2CodeTable[0][c] = std::string(1, static_cast<char>(c));
        tables.Trans2CodeTable[1][c] = std::string(1, static_cast<char>(c));
    }
    for (std::size_t k = 0; k < order.size(); ++k) {
        const auto letter = static_cast<unsigned char>(order[k]);
        const auto code = static_cast<unsigned char>(0xC0 + k); // sortable forms, in order
        tables.Trans2CodeTable[0][letter] = std::string(1, static_cast<char>(code));
        tables.Trans2CodeTable[1][code] = std::string(1, static_cast<char>(letter));
    }
    return tables;
}

// The classic order as the program's own table makes it: the letters change places among
// their own codes, so that the codes in byte order spell the alphabet. Upper-casing such forms
// would turn them into other letters.
TransliterationTables PermutedClassicTables() {
    TransliterationTables tables = ClassicTables();
    const std::string order = "AiyawbpfmnrhHxXzsSqkgtTdD";
    std::string codes = order;
    std::sort(codes.begin(), codes.end());
    for (std::size_t k = 0; k < order.size(); ++k) {
        tables.Trans2CodeTable[0][static_cast<unsigned char>(order[k])] = std::string(1, codes[k]);
        tables.Trans2CodeTable[1][static_cast<unsigned char>(codes[k])] = std::string(1, order[k]);
    }
    return tables;
}

// Rows whose `field` holds the values, each with its row number in Library.
std::vector<WordRecord> Rows(int field, const std::vector<std::string>& values) {
    std::vector<WordRecord> rows(values.size());
    for (std::size_t r = 0; r < values.size(); ++r) {
        rows[r][Library] = "row " + std::to_string(r); // tells equal rows apart
        rows[r][field] = values[r];
    }
    return rows;
}

void Fill(Dictionary& dictionary, int field, const std::vector<std::string>& values) {
    testing::Fill(dictionary, Rows(field, values));
}

std::vector<std::string> Column(const Dictionary& dictionary, int field) {
    return testing::FieldOf(dictionary, static_cast<Field>(field));
}

std::vector<std::string> Sorted(const std::vector<std::string>& values, int field,
                                const SortOptions& options,
                                const TransliterationTables& tables = {}) {
    Dictionary dictionary;
    Fill(dictionary, field, values);
    EXPECT_EQ(SortWords(dictionary, options, tables), SortOutcome::Sorted);
    return Column(dictionary, field);
}

TEST(GardinerOrder, SortsByCategoryNumberAndVariant) {
    const std::vector<std::string> given = {"A10", "Aa10", "A2",  "NU1", "A1a", "NL10", "A1",
                                            "N42", "Aa2",  "Aa1", "B1",  "NL2", "Aa1a", "O1"};
    const std::vector<std::string> order = {"A1",   "A1a", "A2",  "A10", "Aa1",  "Aa1a", "Aa2",
                                            "Aa10", "B1",  "N42", "NL2", "NL10", "NU1",  "O1"};
    EXPECT_EQ(Sorted(given, GardinerNotation, {SortKey::Gardiner, true, false}), order);
    EXPECT_EQ(Sorted(given, GardinerNotation, {SortKey::Gardiner, true, true}),
              std::vector<std::string>(order.rbegin(), order.rend()));
    // Ignoring case makes the category AA, which still follows A and numbers its signs.
    EXPECT_EQ(Sorted(given, GardinerNotation, {SortKey::Gardiner, false, false}), order);
}

struct GreaterCase {
    const char* a;
    const char* b;
    bool greater;
};

void PrintTo(const GreaterCase& c, std::ostream* out) {
    *out << c.a << " after " << c.b;
}

class GardinerGreaterTest : public ::testing::TestWithParam<GreaterCase> {};

TEST_P(GardinerGreaterTest, ComparesAsTheSortDoes) {
    EXPECT_EQ(GardinerGreater(GetParam().a, GetParam().b), GetParam().greater)
        << GetParam().a << " > " << GetParam().b;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GardinerGreaterTest,
    ::testing::Values(
        GreaterCase{"A10", "A2", true}, GreaterCase{"A2", "A10", false},
        GreaterCase{"A1a", "A1", true}, GreaterCase{"A1", "A1a", false},
        GreaterCase{"B1", "A99", true},
        // Two-letter categories come after their first letter and number their signs as numbers.
        GreaterCase{"Aa1", "A70", true}, GreaterCase{"A70", "Aa1", false},
        GreaterCase{"Aa10", "Aa2", true}, GreaterCase{"Aa2", "Aa10", false},
        GreaterCase{"B1", "Aa32", true}, GreaterCase{"NL1", "N42", true},
        GreaterCase{"NU1", "NL20", true}, GreaterCase{"NL5a", "NL5", true},
        GreaterCase{"AB1", "Aa1", false}, GreaterCase{"Aab1", "Aa9", true},
        GreaterCase{"A1-Aa10", "A1-Aa2", true}, GreaterCase{"A1-Aa2", "A1-A10", true},
        // Without a number after them the letters are no category: "Aa" is A with variant a.
        GreaterCase{"Aa", "A", true}, GreaterCase{"A1", "Aa", true}, GreaterCase{"Aab", "Aa", true},
        GreaterCase{"1a10", "1a9", false}, // only a letter begins a category GreaterCase{"A1", "",
                                           // true}, GreaterCase{"", "A1", false},
        GreaterCase{"", "", false},
        // ":" and "*" count as "-", spaces are ignored after the first character.
        GreaterCase{"A1:N35", "A1-N35", false}, GreaterCase{"A1-N35", "A1*N35", false},
        GreaterCase{"A1*N35", "A1:N35", false}, GreaterCase{"A1 - N35", "A1-N35", false},
        GreaterCase{"A1-N35", "A1 - N35", false},
        // A notation that continues another sorts after it.
        GreaterCase{"A1-N35", "A1", true}, GreaterCase{"A1", "A1-N35", false},
        GreaterCase{"A1-G17", "A1-N35", false}, GreaterCase{"A1-N5", "A1-N35", false},
        // Numbers of any length, leading zeros, and pieces too short for a number.
        GreaterCase{"A100000000000000000001", "A100000000000000000000", true},
        GreaterCase{"A007", "A7", false}, GreaterCase{"A7", "A007", true},
        GreaterCase{"A--B", "A-B", false}, GreaterCase{"A-B", "A--B", true},
        GreaterCase{"A-B", "A-A1", true}, GreaterCase{"A-1", "A-2", false},
        GreaterCase{"A2-", "A2", true},
        // Bytes compare unsigned.
        GreaterCase{"\xE9", "z", true}, GreaterCase{"A1\xE9", "A1z", true}),
    glyphora::testing::CaseNamesBy([](const GreaterCase& c) {
        return std::string(c.a) + " after " + c.b;
    }));

TEST(GardinerOrder, ColonAndStarSortAsHyphenInTheTable) {
    Dictionary store;
    Fill(store, GardinerNotation, {"A1:N35", "B1", "A1*N35", "A1", "A1-N35"});
    SortWords(store, {SortKey::Gardiner, true, false}, {});
    const auto notes = Column(store, GardinerNotation);
    EXPECT_EQ(notes[0], "A1");
    EXPECT_EQ(notes[4], "B1");
    for (int r = 1; r <= 3; ++r)
        EXPECT_FALSE(GardinerGreater(notes[r], notes[1]) || GardinerGreater(notes[1], notes[r]));
}

TEST(TextOrder, CapitalsComeFirstUnlessCaseIsIgnored) {
    EXPECT_EQ(Sorted({"apple", "Zeus", "banana"}, Meaning, {SortKey::Meaning, true, false}),
              (std::vector<std::string>{"Zeus", "apple", "banana"}));
    EXPECT_EQ(Sorted({"apple", "Zeus", "banana"}, Meaning, {SortKey::Meaning, false, false}),
              (std::vector<std::string>{"apple", "banana", "Zeus"}));
    EXPECT_EQ(Sorted({"b", "ab", "a", "", "\xE9", "z"}, Comment, {SortKey::Comment, true, true}),
              (std::vector<std::string>{"\xE9", "z", "b", "ab", "a", ""}));
    EXPECT_EQ(Sorted({"r", "q", "p"}, Transliteration, {SortKey::TransliterationMdc, true, false}),
              (std::vector<std::string>{"p", "q", "r"}));
}

TEST(TextOrder, LongCommonBeginningsStillCompareWholeTexts) {
    EXPECT_EQ(
        Sorted({"abcdefgh2", "abcdefgh", "abcdefgh1", "abcdefg\x01", "abcdefg"}, Meaning,
               {SortKey::Meaning, true, false}),
        (std::vector<std::string>{"abcdefg", "abcdefg\x01", "abcdefgh", "abcdefgh1", "abcdefgh2"}));
    EXPECT_EQ(Sorted({std::string("a\0b", 3), std::string("a\0", 2), "a"}, Meaning,
                     {SortKey::Meaning, true, false}),
              (std::vector<std::string>{"a", std::string("a\0", 2), std::string("a\0b", 3)}));
}

TEST(ClassicOrder, FollowsTheEgyptologicalAlphabetAndLeavesTextsAsTheyWere) {
    const TransliterationTables tables = ClassicTables();
    EXPECT_EQ(Sorted({"nfr", "Ab", "iry", "D", "Hm", "mAat"}, Transliteration,
                     {SortKey::TransliterationClassic, true, false}, tables),
              (std::vector<std::string>{"Ab", "iry", "mAat", "nfr", "Hm", "D"}));
    EXPECT_EQ(Sorted({"nfr", "Ab", "iry"}, Transliteration,
                     {SortKey::TransliterationClassic, true, true}, tables),
              (std::vector<std::string>{"nfr", "iry", "Ab"}));
}

TEST(ClassicOrder, TellsCapitalsFromSmallLettersWhateverTheCaseOption) {
    // h and H, s and S are different letters of the alphabet, each with its own place.
    const TransliterationTables tables = PermutedClassicTables();
    const std::vector<std::string> given = {"sA", "Hm", "nfr", "h", "fA", "Ab",
                                            "SA", "H",  "iry", "D", "ib"};
    const std::vector<std::string> order = {"Ab", "ib", "iry", "fA", "nfr", "h",
                                            "H",  "Hm", "sA",  "SA", "D"};
    for (const bool caseSensitive : {true, false}) {
        EXPECT_EQ(Sorted(given, Transliteration,
                         {SortKey::TransliterationClassic, caseSensitive, false}, tables),
                  order)
            << "case sensitive " << caseSensitive;
        EXPECT_EQ(Sorted(given, Transliteration,
                         {SortKey::TransliterationClassic, caseSensitive, true}, tables),
                  std::vector<std::string>(order.rbegin(), order.rend()))
            << "case sensitive " << caseSensitive;
    }
}

TEST(ClassicOrder, RoundTripKeepsEveryTransliterationEvenWithALossyTable) {
    TransliterationTables lossy = ClassicTables();
    lossy.Trans2CodeTable[1][0xC0] = ""; // "A" would not come back
    const std::vector<std::string> given = {"mAat", "A\x01x", "nfr", ""};
    Dictionary store;
    Fill(store, Transliteration, given);
    SortWords(store, {SortKey::TransliterationClassic, false, false}, lossy);
    auto after = Column(store, Transliteration);
    std::sort(after.begin(), after.end());
    auto before = given;
    std::sort(before.begin(), before.end());
    EXPECT_EQ(after, before);
}

TEST(SortWords, SmallDictionaries) {
    Dictionary one;
    Fill(one, Meaning, {"z"});
    SortWords(one, {}, {});
    EXPECT_EQ(Column(one, Meaning), (std::vector<std::string>{"z"}));
    EXPECT_TRUE(one.DictionaryChanged());

    Dictionary empty;
    Fill(empty, Meaning, {});
    EXPECT_EQ(SortWords(empty, {}, {}), SortOutcome::Sorted);

    Dictionary two;
    Fill(two, Meaning, {"b", "a"});
    const WordId b = two.IdOf(0);
    int passes = 0;
    SortWords(two, {}, {}, [&](const SortProgress&) { return ++passes, true; });
    EXPECT_EQ(Column(two, Meaning), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(two.Word(0)[Library], "row 1"); // the whole row moved
    EXPECT_EQ(two.IdOf(1), b);                // and the word's identity with it
    EXPECT_EQ(passes, 2);                     // one exchange, then a pass that swaps nothing
}

TEST(SortWords, RefusesAKeyThatIsNoSortKey) {
    Dictionary store;
    Fill(store, Meaning, {"b", "a"});
    EXPECT_EQ(SortWords(store, {SortKey::Cancelled, true, false}, {}), SortOutcome::Cancelled);
    EXPECT_EQ(SortWords(store, {static_cast<SortKey>(0), true, false}, {}), SortOutcome::Cancelled);
    EXPECT_EQ(Column(store, Meaning), (std::vector<std::string>{"b", "a"}));
    EXPECT_FALSE(store.DictionaryChanged());
}

TEST(CombGaps, ShrinkByOnePointThreeAndSkipNineAndTen) {
    std::vector<int> gaps;
    for (int gap = 100; gap > 1;)
        gaps.push_back(gap = NextCombGap(gap));
    EXPECT_EQ(gaps, (std::vector<int>{76, 58, 44, 33, 25, 19, 14, 11, 8, 6, 4, 3, 2, 1}));
    EXPECT_EQ(NextCombGap(13), 11); // 10 becomes 11
    EXPECT_EQ(NextCombGap(12), 11); // 9 becomes 11
    EXPECT_EQ(NextCombGap(1), 1);
}

// The comb sort exactly as it runs on the rows: one comparison of the two rows' fields per
// step, the two rows exchanged whole for every exchange.
void ReferenceSort(std::vector<WordRecord>& rows, const SortOptions& options,
                   const TransliterationTables& tables) {
    const bool classic = options.key == SortKey::TransliterationClassic;
    const int field = classic ? 4 : static_cast<int>(options.key);
    const int last = static_cast<int>(rows.size()) - 1;
    if (classic)
        for (WordRecord& row : rows)
            row[4] = MapTransliteration(tables, row[4], 0);
    int gap = last;
    bool swapped = false;
    do {
        if (gap > 1) {
            gap = static_cast<int>(gap / 1.3);
            if (gap == 9 || gap == 10)
                gap = 11;
        }
        swapped = false;
        for (int i = 0; i + gap <= last; ++i) {
            std::string a = rows[i][field];
            std::string b = rows[i + gap][field];
            if (!options.caseSensitive && !classic) {
                UpperCaseInPlace(a);
                UpperCaseInPlace(b);
            }
            if (options.reverse)
                std::swap(a, b);
            if (field == 3 ? GardinerGreater(a, b) : a > b) {
                std::swap(rows[i], rows[i + gap]);
                swapped = true;
            }
        }
    } while (gap > 1 || swapped);
    if (classic)
        for (WordRecord& row : rows)
            row[4] = MapTransliteration(tables, row[4], 1);
}

class SameOrderAsOnTheRows : public ::testing::TestWithParam<SortOptions> {};

// "meaning, ignoring case, reversed".
std::string Described(const SortOptions& options) {
    static const std::map<SortKey, const char*> kKeys = {
        {SortKey::Gardiner, "Gardiner"},
        {SortKey::TransliterationMdc, "transliteration"},
        {SortKey::Meaning, "meaning"},
        {SortKey::Comment, "comment"},
        {SortKey::TransliterationClassic, "classic transliteration"}};
    return std::string(kKeys.at(options.key)) +
           (options.caseSensitive ? ", case sensitive" : ", ignoring case") +
           (options.reverse ? ", reversed" : "");
}

TEST_P(SameOrderAsOnTheRows, EvenAmongEqualKeys) {
    // Few distinct values, so that many rows tie and the comb sort's own (unstable) order of
    // equal rows shows; the comment tells the rows apart.
    std::mt19937 rng(7);
    const std::vector<std::string> notations = {"A1",
                                                "a1",
                                                "A1a",
                                                "A1:N35",
                                                "A1 - N35",
                                                "Aa1",
                                                "A10",
                                                "B1",
                                                "",
                                                "A1-N35a",
                                                "G17",
                                                "g17-A1",
                                                "A2",
                                                "A-",
                                                "A1*N35",
                                                "A1234567890",
                                                "A1234567891-B1",
                                                "A12345678901",
                                                "A9999999999",
                                                "A9999999999a",
                                                "A1-B12345678901",
                                                "A1-B12345678902a",
                                                "A1-Z12345678901",
                                                "A1-N35-G17-Z1-A2",
                                                "A1-N35-G17-Z1-A1",
                                                "A1-N35-G17",
                                                "A1 -N35:G17a",
                                                "Aa2",
                                                "Aa10",
                                                "aa2",
                                                "NL5a",
                                                "NU10-Aa2",
                                                "NU10-Aa10",
                                                "AB1",
                                                "Aab1",
                                                "Aab1-A1",
                                                "Aa12345678901",
                                                "A70"};
    const std::vector<std::string> texts = {"nfr", "Nfr", "mAat", "Ab", "iry", "", "aa", "A"};
    std::vector<WordRecord> rows(1500);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        WordRecord& w = rows[r];
        w[Direction] = "L";
        w[GardinerNotation] = notations[rng() % notations.size()];
        w[Transliteration] = texts[rng() % texts.size()];
        w[Meaning] = texts[rng() % texts.size()];
        w[Comment] = std::to_string(r);
    }
    const TransliterationTables tables = ClassicTables();
    Dictionary keyed;
    testing::Fill(keyed, rows);
    ReferenceSort(rows, GetParam(), tables);
    SortWords(keyed, GetParam(), tables);
    for (std::size_t r = 0; r < rows.size(); ++r)
        ASSERT_EQ(keyed.Word(static_cast<int>(r)), rows[r]) << "row " << r;
}

INSTANTIATE_TEST_SUITE_P(
    AllKeys, SameOrderAsOnTheRows,
    ::testing::Values(SortOptions{SortKey::Gardiner, true, false},
                      SortOptions{SortKey::Gardiner, false, true},
                      SortOptions{SortKey::Meaning, true, false},
                      SortOptions{SortKey::Meaning, false, true},
                      SortOptions{SortKey::TransliterationMdc, true, true},
                      SortOptions{SortKey::TransliterationClassic, true, false},
                      SortOptions{SortKey::TransliterationClassic, false, true}),
    glyphora::testing::CaseNamesBy([](const SortOptions& o) { return Described(o); }));

TEST(SortWords, CancelStopsAfterThePassAndKeepsWholeRows) {
    Dictionary store;
    std::vector<std::string> values;
    for (int r = 0; r < 200; ++r)
        values.push_back(std::to_string((r * 7919) % 200));
    Fill(store, Meaning, values);
    std::vector<WordRecord> reference = Rows(Meaning, values);

    // The same first pass, run alone on a copy: one pass of gap int(199 / 1.3) = 153.
    for (int i = 0; i + 153 < 200; ++i)
        if (reference[i][Meaning] > reference[i + 153][Meaning])
            std::swap(reference[i], reference[i + 153]);

    std::vector<SortProgress> seen;
    const SortOutcome outcome = SortWords(store, {}, {}, [&](const SortProgress& p) {
        seen.push_back(p);
        return false;
    });
    EXPECT_EQ(outcome, SortOutcome::Cancelled);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].passes, 1);
    EXPECT_EQ(seen[0].gap, 153);
    EXPECT_FALSE(seen[0].finished);
    EXPECT_GT(seen[0].fraction, 0.0);
    EXPECT_LT(seen[0].fraction, 1.0);
    for (int r = 0; r < 200; ++r)
        ASSERT_EQ(store.Word(r), reference[r]) << "row " << r;
    EXPECT_TRUE(store.DictionaryChanged());
}

TEST(SortWords, ProgressGrowsToOneAtTheLastPass) {
    Dictionary store;
    std::vector<std::string> values;
    for (int r = 0; r < 500; ++r)
        values.push_back(std::to_string((r * 31) % 500));
    Fill(store, Meaning, values);
    std::vector<SortProgress> seen;
    SortWords(store, {}, {}, [&](const SortProgress& p) { return seen.push_back(p), true; });
    ASSERT_FALSE(seen.empty());
    for (std::size_t k = 1; k < seen.size(); ++k)
        EXPECT_GE(seen[k].fraction, seen[k - 1].fraction);
    EXPECT_TRUE(seen.back().finished);
    EXPECT_EQ(seen.back().fraction, 1.0);
    EXPECT_EQ(seen.back().gap, 1);
}

} // namespace

// How the sort's options print in a test's name and its failures.
void PrintTo(const SortOptions& options, std::ostream* out) {
    *out << Described(options);
}

} // namespace glyphora

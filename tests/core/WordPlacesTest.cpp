// The word the user last looked at in each dictionary: remembered, written to the settings and
// found again, also after the file was sorted elsewhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "core/Dictionary.h"
#include "core/ProgramSettings.h"
#include "core/WordPlaces.h"

using namespace glyphora;

namespace {

WordRecord Word(const std::string& gardiner, const std::string& meaning) {
    return {"L", "B", gardiner + "(0,0) ", gardiner, "", meaning, ""};
}

std::unique_ptr<Dictionary> Holding(std::vector<WordRecord> words) {
    auto dictionary = std::make_unique<Dictionary>();
    dictionary->Load("/home/ann/Words.gld", {}, false, std::move(words));
    return dictionary;
}

const std::vector<WordRecord> kWords{Word("A1", "man"), Word("G17", "owl"), Word("D21", "mouth"),
                                     Word("N35", "water")};

struct StartCase {
    const char* name;
    std::vector<WordRecord> words; ///< the file as it is at the next start
    int remembered;                ///< the row shown when the program ended
    std::optional<int> startsOn;
};

const StartCase kStartCases[] = {
    {"TheSameRow", kWords, 2, 2},
    {"TheWordMovedBySortingElsewhere",
     {Word("N35", "water"), Word("D21", "mouth"), Word("G17", "owl"), Word("A1", "man")},
     2,
     1},
    {"TheWordGoneKeepsTheRow", {Word("A1", "man"), Word("G17", "owl"), Word("X1", "bread")}, 2, 2},
    {"TheWordGoneAndTheFileShorter", {Word("A1", "man")}, 3, 0},
    {"ACommentEditedIsStillTheWord",
     {Word("A1", "man"), Word("G17", "owl"), {"L", "B", "D21(0,0) ", "D21", "", "mouth", "new"}},
     2,
     2},
    {"NoWordsNoRow", {}, 2, std::nullopt},
};

class StartingOn : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartingOn, TheWordLastLookedAt) {
    const StartCase& c = GetParam();
    const auto before = Holding(kWords);
    const WordPlace place{"/home/ann/Words.gld", c.remembered,
                          WordFingerprint(before->Word(c.remembered))};
    // Through the settings file's line, as the next start reads it.
    const auto read = WordPlaceFromText(WordPlaceText(place));
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, place);
    EXPECT_EQ(RowToStartOn(*Holding(c.words), *read), c.startsOn);
}

INSTANTIATE_TEST_SUITE_P(WordPlaces, StartingOn, ::testing::ValuesIn(kStartCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WordPlaces, EachDictionaryHasOnePlaceTheLatestFirst) {
    std::vector<WordPlace> places;
    for (int i = 0; i < kRecentDictionaries + 2; ++i)
        RememberWordPlace(places, {"/d/" + std::to_string(i) + ".gld", i, 0});
    ASSERT_EQ(places.size(), std::size_t(kRecentDictionaries));
    EXPECT_EQ(places.front().dictionary, "/d/" + std::to_string(kRecentDictionaries + 1) + ".gld");
    RememberWordPlace(places, {"/d/5.gld", 40, 7});
    EXPECT_EQ(places.front(), (WordPlace{"/d/5.gld", 40, 7}));
    EXPECT_EQ(std::count_if(places.begin(), places.end(),
                            [](const WordPlace& p) { return p.dictionary == "/d/5.gld"; }),
              1);
    EXPECT_EQ(WordPlaceOf(places, "/d/5.gld")->row, 40);
    EXPECT_FALSE(WordPlaceOf(places, "/d/0.gld"));
}

TEST(WordPlaces, ALineThatDoesNotReadIsNoPlace) {
    for (const char* text : {"", "12", "12 ", "x 1f /a.gld", "12 zz /a.gld", "12 1f", "12 1f "})
        EXPECT_FALSE(WordPlaceFromText(text)) << text;
    // A path may hold blanks.
    EXPECT_EQ(WordPlaceFromText("7 ff /My Words/Greek Words.gld")->dictionary,
              "/My Words/Greek Words.gld");
}

} // namespace

// The shipped lexicon and its core deck, read with the program's dictionary reader: they load,
// name their source and licence, draw every word with signs of the lists inside the display area,
// and hold every lemma once.
#include <map>
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "core/DictionaryFile.h"
#include "glyphs/EnrichedNotation.h"
#include "glyphs/GifSize.h"
#include "glyphs/GlyphPicturePath.h"
#include "tests/assets/GeneratedData.h"
#include "tools/LexiconDictionary.h"

namespace glyphora {
namespace {

using testing::kAppFolder;

const DictionaryReadResult& Shipped(const std::string& name) {
    static std::map<std::string, DictionaryReadResult> read;
    auto found = read.find(name);
    if (found == read.end())
        found =
            read.emplace(name, ReadDictionaryFile(kAppFolder + "/Dictionaries/" + name, kTableRows))
                .first;
    return found->second;
}

// The lemma number the comment ends with ("...; TLA lemma 90260").
std::string LemmaOf(const WordRecord& word) {
    static const std::regex lemma("; TLA lemma ([0-9]+)$");
    std::smatch match;
    return std::regex_search(word[Comment], match, lemma) ? match[1].str() : "";
}

long AttestationsOf(const WordRecord& word) {
    static const std::regex count("([0-9]+) attestations? in the corpus");
    std::smatch match;
    return std::regex_search(word[Comment], match, count) ? std::stol(match[1].str()) : -1;
}

class ShippedLexicon : public ::testing::TestWithParam<std::string> {};

TEST_P(ShippedLexicon, LoadsWithAHeaderNamingSourceContributorsAndLicence) {
    const DictionaryReadResult& read = Shipped(GetParam());
    ASSERT_EQ(read.status, DictionaryReadResult::Status::Ok) << LoadFailureMessage(read);
    EXPECT_FALSE(read.stoppedAtBadDirection);
    EXPECT_TRUE(read.strayQuotes.empty());
    ASSERT_TRUE(read.hasHeader);
    std::string header;
    for (const std::string& text : read.header)
        header += text + "\n";
    for (const char* needed :
         {"Thesaurus Linguae Aegyptiae", "github.com/simondschweitzer/aed-tei",
          "Simon D. Schweitzer", "Adelheid Burkhardt", "Anja Weber", "CC BY-SA 4.0",
          "creativecommons.org/licenses/by-sa/4.0", "same licence", "German"})
        EXPECT_NE(header.find(needed), std::string::npos) << needed << " missing from\n" << header;
    EXPECT_GE(read.records.size(), 900u);
}

TEST_P(ShippedLexicon, DrawsEveryWordWithListedSignsInsideTheDisplayArea) {
    const auto basic = testing::LibraryCodes(true);
    GifSizeCache sizes(kAppFolder);
    const PictureSizeOf sizeOf = [&](const std::string& code) {
        return sizes.Size(true, true, code);
    };
    for (const WordRecord& word : Shipped(GetParam()).records) {
        SCOPED_TRACE(word[GardinerNotation] + " " + word[Transliteration]);
        EXPECT_EQ(word[Direction], "L");
        EXPECT_EQ(word[Library], "B");
        EXPECT_FALSE(word[Transliteration].empty());
        EXPECT_FALSE(word[Meaning].empty());
        GlyphSlots slots;
        ASSERT_TRUE(ReadEnrichedNotation(word[EnrichedNotation], slots));
        std::vector<std::string> codes;
        for (const GlyphSlot& slot : slots.slot)
            if (slot.Filled())
                codes.push_back(slot.code);
        ASSERT_FALSE(codes.empty());
        EXPECT_EQ(codes, testing::NotationCodes(word[GardinerNotation]));
        for (const std::string& code : codes) {
            EXPECT_TRUE(basic.count(code)) << code << " is not in the Basic list";
            const auto path = GlyphPicturePath(kAppFolder, true, true, code);
            EXPECT_TRUE(path && ReadGifSizeTwips(*path)) << code << " has no picture";
        }
        ComputeComposedSize(slots, sizeOf);
        EXPECT_LE(slots.ComposedWidth, tools::kLexiconAreaWidth);
        EXPECT_LE(slots.ComposedHeight, tools::kLexiconAreaHeight);
    }
}

TEST_P(ShippedLexicon, HoldsEveryLemmaOnce) {
    std::set<std::string> lemmas;
    for (const WordRecord& word : Shipped(GetParam()).records) {
        const std::string lemma = LemmaOf(word);
        EXPECT_FALSE(lemma.empty()) << "no lemma in the comment " << word[Comment];
        EXPECT_TRUE(lemmas.insert(lemma).second) << "lemma " << lemma << " twice";
    }
}

INSTANTIATE_TEST_SUITE_P(Dictionaries, ShippedLexicon,
                         ::testing::Values("Lexicon.gld", "LexiconCore.gld"), [](const auto& info) {
                             return info.param.substr(0, info.param.find('.'));
                         });

// The core deck is a deck to learn by frequency: the lexicon's most frequent content words, the
// most frequent first, as the review takes new words in dictionary order.
TEST(ShippedCoreDeck, IsTheLexiconsMostFrequentContentWordsMostFrequentFirst) {
    std::map<std::string, const WordRecord*> lexicon;
    for (const WordRecord& word : Shipped("Lexicon.gld").records)
        lexicon[LemmaOf(word)] = &word;
    long previous = -1;
    for (const WordRecord& word : Shipped("LexiconCore.gld").records) {
        SCOPED_TRACE(word[Transliteration] + ": " + word[Comment]);
        const auto same = lexicon.find(LemmaOf(word));
        ASSERT_NE(same, lexicon.end()) << "not in the lexicon";
        EXPECT_EQ(*same->second, word);
        const long attestations = AttestationsOf(word);
        EXPECT_GT(attestations, 0);
        if (previous >= 0) {
            EXPECT_LE(attestations, previous);
        }
        previous = attestations;
        for (const char* function :
             {"pronoun", "particle", "numeral", "name of a person", "name of a king"})
            EXPECT_EQ(word[Comment].rfind(function, 0), std::string::npos);
    }
}

} // namespace
} // namespace glyphora

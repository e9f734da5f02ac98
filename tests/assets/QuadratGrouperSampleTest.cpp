// The quadrat grouper against the sample words, whose quadrats were written by hand: from each
// word's signs in a row it should give the written groups for most words.
#include <algorithm>
#include <iostream>

#include <gtest/gtest.h>

#include "core/DictionaryFile.h"
#include "glyphs/GifSize.h"
#include "glyphs/QuadratGrouper.h"
#include "tests/assets/GeneratedData.h"

namespace glyphora {
namespace {

using testing::kAppFolder;

struct Miss {
    std::string written;
    std::string grouped;
    int wrongJoins = 0;
};

TEST(QuadratGrouperOnSampleWords, GroupsFourFifthsOfTheWordsAsWrittenByHand) {
    const DictionaryReadResult read =
        ReadDictionaryFile(kAppFolder + "/Dictionaries/Words.gld", kTableRows);
    ASSERT_EQ(read.status, DictionaryReadResult::Status::Ok) << LoadFailureMessage(read);
    GifSizeCache pictures(kAppFolder);
    const int square = pictures.Size(true, true, "A1").height;
    ASSERT_GT(square, 0);

    std::vector<Miss> misses;
    for (const WordRecord& word : read.records) {
        std::string error;
        const auto written = ParseGroupedNotation(word[GardinerNotation], error);
        ASSERT_TRUE(written) << error;
        const std::vector<std::string> codes = CodesInOrder(*written);
        std::vector<PictureSize> sizes;
        for (const std::string& code : codes)
            sizes.push_back(pictures.Size(true, true, code));
        const Quadrats grouped = GroupSigns(codes, sizes, square);
        ASSERT_EQ(CodesInOrder(grouped), codes) << "the order of reading is kept";
        if (grouped == *written)
            continue;
        const std::vector<SignJoin> want = JoinsOfQuadrats(*written);
        const std::vector<SignJoin> got = JoinsOfQuadrats(grouped);
        Miss miss{word[GardinerNotation], GroupedNotationText(grouped), 0};
        for (std::size_t i = 0; i < want.size(); ++i)
            miss.wrongJoins += want[i] != got[i];
        misses.push_back(miss);
    }

    const std::size_t total = read.records.size();
    const double share = static_cast<double>(total - misses.size()) / static_cast<double>(total);
    std::stable_sort(misses.begin(), misses.end(),
                     [](const Miss& a, const Miss& b) { return a.wrongJoins > b.wrongJoins; });
    std::cout << "Grouped as written: " << total - misses.size() << " of " << total << " ("
              << static_cast<int>(share * 1000 + 0.5) / 10.0 << " %). The worst:\n";
    for (std::size_t i = 0; i < misses.size() && i < 10; ++i)
        std::cout << "  " << misses[i].written << " grouped " << misses[i].grouped << " ("
                  << misses[i].wrongJoins << " joins differ)\n";
    EXPECT_GE(share, 0.8);
}

} // namespace
} // namespace glyphora

// The sample dictionary reviewed day after day for three months, as the review mode does it
// with the test's clock: ten new words a day until every word is begun, each day's review
// leaving nothing due, and each word's intervals growing while it is recalled.
#include <gtest/gtest.h>

#include <map>

#include "core/DictionaryCommands.h"
#include "core/DictionaryFile.h"
#include "review/ReviewStatistics.h"
#include "tests/assets/GeneratedData.h"

using namespace glyphora;
using namespace glyphora::review;

TEST(SampleDictionaryReview, ALearnerGoesThroughItDayAfterDay) {
    Dictionary dictionary;
    const std::string path = glyphora::testing::kAppFolder + "/Dictionaries/Words.gld";
    TakeRecords(dictionary, ReadDictionaryFile(path, kTableRows), path, LoadMode::Replace);
    const std::vector<WordKey> keys = KeysOfRows(dictionary);
    const std::vector<std::uint64_t> hashes = KeyHashesOfRows(dictionary);
    ASSERT_GT(keys.size(), 200u);
    auto store = ReviewStore::OpenInMemory();
    const std::int64_t name = *store->Dictionary("/sample/Words.gld");
    const Seconds first = *ParseTime("2026-09-01T08:30");

    std::map<int, std::pair<int, int>> lastDayAndGap; // row -> (day last rated, gap before it)
    int begun = 0;
    int gapsCompared = 0;
    for (int day = 0; day < 90; ++day) {
        Seconds now = AddLocalDays(first, day);
        const auto deck = ReadDeck(*store, name, now);
        ASSERT_TRUE(deck);
        ReviewSession session = StartSession(*deck, hashes, SessionKind::Due, now);
        int newToday = 0;
        std::map<int, int> showings;
        while (session.Advance(now)) {
            const int row = *session.CurrentRow();
            const bool isNew = session.CurrentSchedule().state == CardState::New;
            newToday += isNew;
            // Every seventh word is missed at its first showing of the day.
            const bool missed = (row + day) % 7 == 0 && showings[row]++ == 0;
            const auto rated =
                store->Rate(name, {keys[static_cast<std::size_t>(row)], session.CurrentDirection()},
                            missed ? Rating::Again : Rating::Good, now, deck->settings.Scheduler());
            ASSERT_TRUE(rated) << store->LastError();
            session.Rated(*rated);
            if (!missed) {
                auto& [lastDay, gap] = lastDayAndGap[row];
                const bool lapsedBefore = rated->after.schedule.lapses > 0;
                if (!isNew && !lapsedBefore && rated->review.elapsedDays > 0) {
                    EXPECT_GT(day - lastDay, gap) << "row " << row << " on day " << day;
                    gap = day - lastDay;
                    ++gapsCompared;
                }
                lastDay = day;
            }
            now += 12;
        }
        begun += newToday;
        EXPECT_EQ(newToday, std::min<int>(10, static_cast<int>(keys.size()) - (begun - newToday)))
            << "day " << day;
        // Nothing of the dictionary is left due today.
        const auto after = ReadDeck(*store, name, now);
        const ReviewDays days;
        for (const CardSummary& card : after->cards)
            ASSERT_GE(card.schedule.due, days.EndOfDayOf(now)) << "day " << day;
    }
    const auto deck = ReadDeck(*store, name, AddLocalDays(first, 90));
    const auto stats = ComputeStatistics(*store, *deck, hashes, AddLocalDays(first, 90),
                                         CardDirection::WritingToMeaning);
    ASSERT_TRUE(stats);
    EXPECT_EQ(stats->newCards, 0);
    EXPECT_GT(gapsCompared, 300);
    EXPECT_GT(stats->matureCards, 100);
}

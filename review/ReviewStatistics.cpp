// Counting the store's ratings and the deck's cards by local day and week.
#include "review/ReviewStatistics.h"

#include <unordered_set>

namespace glyphora::review {

std::optional<double> Retention(int recalled, int reviews) {
    if (reviews <= 0)
        return std::nullopt;
    return static_cast<double>(recalled) / reviews;
}

std::optional<ReviewStatistics> ComputeStatistics(ReviewStore& store, const DeckState& deck,
                                                  const std::vector<WordKey>& rowKeys, Seconds now,
                                                  int days, int weeks) {
    ReviewStatistics stats;
    const std::int64_t today = LocalDay(now);

    const std::int64_t firstReviewDay = today - days + 1;
    const std::int64_t firstWeekDay = today - 7 * static_cast<std::int64_t>(weeks) + 1;
    const std::int64_t from = std::min(firstReviewDay, firstWeekDay);
    const auto reviews =
        store.Reviews(deck.dictionary, StartOfLocalDay(from), StartOfLocalDay(today + 1));
    if (!reviews)
        return std::nullopt;

    for (int i = 0; i < days; ++i) {
        stats.reviewsPerDay.push_back({firstReviewDay + i, 0});
        stats.duePerDay.push_back({today + i, 0});
    }
    for (int i = 0; i < weeks; ++i)
        stats.retentionByWeek.push_back({firstWeekDay + 7 * i, 0, 0});

    for (const ReviewRecord& r : *reviews) {
        const std::int64_t day = LocalDay(r.at);
        if (day >= firstReviewDay && day <= today)
            ++stats.reviewsPerDay[static_cast<std::size_t>(day - firstReviewDay)].count;
        if (day < firstWeekDay || day > today || r.stateBefore == CardState::New ||
            r.elapsedDays < 1)
            continue;
        WeekRetention& week =
            stats.retentionByWeek[static_cast<std::size_t>(day - firstWeekDay) / 7];
        ++week.reviews;
        ++stats.seenReviews;
        if (r.rating != Rating::Again) {
            ++week.recalled;
            ++stats.recalledReviews;
        }
    }

    // Each word of the dictionary counts once, however many rows hold it.
    std::unordered_set<WordKey, WordKeyHash> words;
    words.reserve(rowKeys.size());
    for (const WordKey& key : rowKeys)
        if (!key.Empty())
            words.insert(key);
    int rated = 0;
    for (const StoredCard& card : deck.cards) {
        if (!words.contains(card.key))
            continue;
        ++rated;
        const CardSchedule& s = card.schedule;
        if (s.state == CardState::Review && s.scheduledDays >= kMatureDays)
            ++stats.matureWords;
        else
            ++stats.learningWords;
        const std::int64_t dueDay = std::max(LocalDay(s.due), today);
        if (dueDay - today < days)
            ++stats.duePerDay[static_cast<std::size_t>(dueDay - today)].count;
    }
    stats.newWords = static_cast<int>(words.size()) - rated;
    return stats;
}

} // namespace glyphora::review

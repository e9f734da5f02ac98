// Counting the store's ratings and the deck's cards by review day and week.
#include "review/ReviewStatistics.h"

#include "review/FirstRows.h"

namespace glyphora::review {

std::optional<double> Retention(int recalled, int reviews) {
    if (reviews <= 0)
        return std::nullopt;
    return static_cast<double>(recalled) / reviews;
}

std::optional<double> MeanAnswerSeconds(const std::vector<DayTime>& days) {
    std::int64_t answers = 0, milliseconds = 0;
    for (const DayTime& day : days) {
        answers += day.answers;
        milliseconds += day.milliseconds;
    }
    if (answers == 0)
        return std::nullopt;
    return static_cast<double>(milliseconds) / 1000.0 / static_cast<double>(answers);
}

std::optional<ReviewStatistics> ComputeStatistics(ReviewStore& store, const DeckState& deck,
                                                  const std::vector<std::uint64_t>& rowHashes,
                                                  Seconds now,
                                                  std::optional<CardDirection> direction, int days,
                                                  int weeks) {
    ReviewStatistics stats;
    const ReviewDays calendar(deck.settings.rolloverHour);
    const std::int64_t today = calendar.DayOf(now);
    const auto counts = [&](CardDirection d) { return !direction || *direction == d; };

    const std::int64_t firstReviewDay = today - days + 1;
    const std::int64_t firstWeekDay = today - 7 * static_cast<std::int64_t>(weeks) + 1;
    for (int i = 0; i < days; ++i) {
        stats.reviewsPerDay.push_back({firstReviewDay + i, 0});
        stats.timePerDay.push_back({firstReviewDay + i, 0, 0});
        stats.duePerDay.push_back({today + i, 0});
    }
    for (int i = 0; i < weeks; ++i)
        stats.retentionByWeek.push_back({firstWeekDay + 7 * i, 0, 0});

    if (deck.dictionary != 0) {
        const std::int64_t from = std::min(firstReviewDay, firstWeekDay);
        const auto reviews =
            store.Reviews(deck.dictionary, calendar.StartOf(from), calendar.StartOf(today + 1));
        if (!reviews)
            return std::nullopt;
        for (const ReviewRecord& r : *reviews) {
            if (!counts(r.direction))
                continue;
            const std::int64_t day = calendar.DayOf(r.at);
            if (day >= firstReviewDay && day <= today) {
                const auto at = static_cast<std::size_t>(day - firstReviewDay);
                ++stats.reviewsPerDay[at].count;
                if (r.answerMilliseconds >= 0) {
                    ++stats.timePerDay[at].answers;
                    stats.timePerDay[at].milliseconds += r.answerMilliseconds;
                }
            }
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
    }

    // Each word of the dictionary counts once, however many rows hold it.
    const FirstRows words(rowHashes);
    int rated = 0;
    for (const CardSummary& card : deck.cards) {
        if (!counts(card.direction) || card.schedule.state == CardState::New ||
            words.Find(card.keyHash) < 0)
            continue;
        ++rated;
        const CardSchedule& s = card.schedule;
        if (s.state == CardState::Review && s.scheduledDays >= kMatureDays)
            ++stats.matureCards;
        else
            ++stats.learningCards;
        if (card.suspended)
            continue;
        const std::int64_t dueDay = std::max(calendar.DayOf(s.due), today);
        if (dueDay - today < days)
            ++stats.duePerDay[static_cast<std::size_t>(dueDay - today)].count;
    }
    const int directions = direction ? 1 : 2;
    stats.newCards = words.Words() * directions - rated;
    return stats;
}

} // namespace glyphora::review

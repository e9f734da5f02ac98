// Ratings turned into schedules: FSRS gives the memory, the desired retention the interval.
#include "review/CardScheduler.h"

#include <algorithm>
#include <cmath>

namespace glyphora::review {

int ElapsedDays(const CardSchedule& card, Seconds now) {
    if (card.state == CardState::New)
        return 0;
    return static_cast<int>(std::max<std::int64_t>(0, LocalDay(now) - LocalDay(card.lastReview)));
}

std::array<CardSchedule, 4> Outcomes(const CardSchedule& card, Seconds now,
                                     const SchedulerOptions& options, const Fsrs5& model) {
    const int elapsed = ElapsedDays(card, now);
    std::array<CardSchedule, 4> next;
    std::array<int, 4> days{};
    for (int grade = 1; grade <= 4; ++grade) {
        const auto rating = static_cast<Rating>(grade);
        CardSchedule& outcome = next[static_cast<std::size_t>(grade - 1)];
        outcome = card;
        outcome.memory = card.state == CardState::New ? model.Initial(rating)
                                                      : model.Next(card.memory, elapsed, rating);
        outcome.lastReview = now;
        ++outcome.reps;
        const double interval = model.Interval(outcome.memory.stability, options.desiredRetention);
        days[static_cast<std::size_t>(grade - 1)] =
            static_cast<int>(std::clamp<double>(std::round(interval), 1, options.maximumInterval));
    }
    // Each button promises more time than the one before it, even where rounding ties them.
    days[1] = std::min(days[1], days[2]);
    days[2] = std::max(days[2], days[1] + 1);
    days[3] = std::max(days[3], days[2] + 1);
    for (int& d : days)
        d = std::min(d, options.maximumInterval);

    CardSchedule& again = next[0];
    again.state = card.state == CardState::Review || card.state == CardState::Relearning
                      ? CardState::Relearning
                      : CardState::Learning;
    if (card.state == CardState::Review)
        ++again.lapses;
    again.scheduledDays = 0;
    again.due = now + static_cast<Seconds>(options.againMinutes) * 60;
    for (std::size_t i = 1; i < 4; ++i) {
        next[i].state = CardState::Review;
        next[i].scheduledDays = days[i];
        next[i].due = AddLocalDays(now, days[i]);
    }
    return next;
}

CardSchedule Rate(const CardSchedule& card, Rating rating, Seconds now,
                  const SchedulerOptions& options, const Fsrs5& model) {
    return Outcomes(card, now, options, model)[static_cast<std::size_t>(rating) - 1];
}

} // namespace glyphora::review

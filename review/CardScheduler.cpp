// Ratings turned into schedules: FSRS gives the memory, the desired retention the interval, the
// learning steps the minutes before the first interval.
#include "review/CardScheduler.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "review/LoadBalance.h"

namespace glyphora::review {

namespace {

constexpr std::size_t Index(Rating rating) {
    return static_cast<std::size_t>(rating) - 1;
}

constexpr Rating kRatings[] = {Rating::Again, Rating::Hard, Rating::Good, Rating::Easy};

// What one rating of one card is computed with.
struct Rater {
    const CardSchedule& card;
    Seconds now;
    const SchedulerOptions& options;
    const Fsrs5& model;
    int elapsed;
    double spread;

    // The days a stability asks for, at least one, at most the maximum, spread by the card.
    int Days(double stability) const {
        const double interval = model.Interval(stability, options.desiredRetention);
        const int days =
            static_cast<int>(std::clamp<double>(std::round(interval), 1, options.maximumInterval));
        return options.loadBalance ? SpreadInterval(days, elapsed, options.maximumInterval, spread)
                                   : days;
    }

    // A step of minutes within the day.
    void Step(CardSchedule& outcome, CardState state, int minutes) const {
        outcome.state = state;
        outcome.scheduledDays = 0;
        outcome.due = now + static_cast<Seconds>(minutes) * 60;
    }

    void Graduate(CardSchedule& outcome, int days) const {
        days = std::min(days, options.maximumInterval);
        outcome.state = CardState::Review;
        outcome.scheduledDays = days;
        outcome.due = AddLocalDays(now, days);
    }

    void FromNew(std::array<CardSchedule, 4>& next) const {
        for (Rating rating : kRatings)
            next[Index(rating)].memory = model.Initial(rating);
        if (const auto& steps = options.learningSteps) {
            Step(next[Index(Rating::Again)], CardState::Learning, steps->first);
            Step(next[Index(Rating::Hard)], CardState::Learning, steps->HalfWay());
            Step(next[Index(Rating::Good)], CardState::Learning, steps->last);
        } else {
            Step(next[Index(Rating::Again)], CardState::Learning, options.againMinutes);
            Graduate(next[Index(Rating::Hard)], Days(next[Index(Rating::Hard)].memory.stability));
            Graduate(next[Index(Rating::Good)], Days(next[Index(Rating::Good)].memory.stability));
        }
        Graduate(next[Index(Rating::Easy)], Days(next[Index(Rating::Easy)].memory.stability));
    }

    // Learning and relearning go by the short-term formula, however long ago the last step was.
    void FromLearning(std::array<CardSchedule, 4>& next) const {
        for (Rating rating : kRatings)
            next[Index(rating)].memory = {model.ShortTermStability(card.memory.stability, rating),
                                          model.NextDifficulty(card.memory.difficulty, rating)};
        const int good = Days(next[Index(Rating::Good)].memory.stability);
        if (const auto& steps = options.learningSteps) {
            Step(next[Index(Rating::Again)], card.state, steps->HalfWay());
            Step(next[Index(Rating::Hard)], card.state, steps->last);
        } else {
            Step(next[Index(Rating::Again)], card.state, options.againMinutes);
            Graduate(next[Index(Rating::Hard)], Days(next[Index(Rating::Hard)].memory.stability));
        }
        Graduate(next[Index(Rating::Good)], good);
        Graduate(next[Index(Rating::Easy)],
                 std::max(Days(next[Index(Rating::Easy)].memory.stability), good + 1));
    }

    void FromReview(std::array<CardSchedule, 4>& next) const {
        const double r = model.Retrievability(elapsed, card.memory.stability);
        for (Rating rating : kRatings) {
            CardSchedule& outcome = next[Index(rating)];
            outcome.memory.difficulty = model.NextDifficulty(card.memory.difficulty, rating);
            outcome.memory.stability = rating == Rating::Again
                                           ? model.LapseStability(card.memory, r)
                                           : model.RecallStability(card.memory, r, rating);
        }
        CardSchedule& again = next[Index(Rating::Again)];
        Step(again, CardState::Relearning,
             options.learningSteps ? options.learningSteps->HalfWay() : options.againMinutes);
        ++again.lapses;
        // Each button promises more time than the one before it, even where rounding ties them.
        int hard = Days(next[Index(Rating::Hard)].memory.stability);
        int good = Days(next[Index(Rating::Good)].memory.stability);
        hard = std::min(hard, good);
        good = std::max(good, hard + 1);
        const int easy = std::max(Days(next[Index(Rating::Easy)].memory.stability), good + 1);
        Graduate(next[Index(Rating::Hard)], hard);
        Graduate(next[Index(Rating::Good)], good);
        Graduate(next[Index(Rating::Easy)], easy);
    }
};

} // namespace

std::optional<LearningSteps> ParseLearningSteps(std::string_view text) {
    std::vector<int> minutes;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ' || text[i] == '\t') {
            ++i;
            continue;
        }
        int value = 0;
        const auto [end, error] =
            std::from_chars(text.data() + i, text.data() + text.size(), value);
        if (error != std::errc() || value < 1 || value > 1440 ||
            (end != text.data() + text.size() && *end != ' ' && *end != '\t'))
            return std::nullopt;
        minutes.push_back(value);
        i = static_cast<std::size_t>(end - text.data());
    }
    if (minutes.empty() || minutes.size() > 2)
        return std::nullopt;
    const int first = minutes.front(), last = minutes.back();
    return LearningSteps{std::min(first, last), std::max(first, last)};
}

std::string FormatLearningSteps(const std::optional<LearningSteps>& steps) {
    if (!steps)
        return {};
    if (steps->first == steps->last)
        return std::to_string(steps->first);
    return std::to_string(steps->first) + " " + std::to_string(steps->last);
}

int ElapsedDays(const CardSchedule& card, Seconds now, const ReviewDays& days) {
    if (card.state == CardState::New)
        return 0;
    return days.Between(card.lastReview, now);
}

std::array<CardSchedule, 4> Outcomes(const CardSchedule& card, Seconds now,
                                     const SchedulerOptions& options, std::uint64_t seed,
                                     const Fsrs5& model) {
    const Rater rater{card,
                      now,
                      options,
                      model,
                      ElapsedDays(card, now, options.days),
                      SpreadFactor(seed, card.reps)};
    std::array<CardSchedule, 4> next;
    for (CardSchedule& outcome : next) {
        outcome = card;
        outcome.lastReview = now;
        ++outcome.reps;
    }
    switch (card.state) {
    case CardState::New:
        rater.FromNew(next);
        break;
    case CardState::Learning:
    case CardState::Relearning:
        rater.FromLearning(next);
        break;
    case CardState::Review:
        rater.FromReview(next);
        break;
    }
    return next;
}

CardSchedule Rate(const CardSchedule& card, Rating rating, Seconds now,
                  const SchedulerOptions& options, std::uint64_t seed, const Fsrs5& model) {
    return Outcomes(card, now, options, seed, model)[Index(rating)];
}

} // namespace glyphora::review

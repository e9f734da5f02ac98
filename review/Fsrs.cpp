// The FSRS-5 formulas with their clamps: difficulty stays in [1, 10], stability in
// [0.01, 36500] days.
#include "review/Fsrs.h"

#include <algorithm>
#include <cmath>

namespace glyphora::review {

namespace {

double Grade(Rating rating) {
    return static_cast<double>(static_cast<int>(rating));
}

double ClampDifficulty(double difficulty) {
    return std::clamp(difficulty, 1.0, 10.0);
}

double ClampStability(double stability) {
    return std::clamp(stability, Fsrs5::kMinimumStability, Fsrs5::kMaximumStability);
}

} // namespace

double Fsrs5::Retrievability(double elapsedDays, double stability) const {
    return std::pow(1.0 + kFactor * std::max(elapsedDays, 0.0) / stability, kDecay);
}

double Fsrs5::Interval(double stability, double desiredRetention) const {
    return stability / kFactor * (std::pow(desiredRetention, 1.0 / kDecay) - 1.0);
}

// D0(G) = w4 - e^(w5 * (G - 1)) + 1, unclamped (the mean reversion target uses it so).
double Fsrs5::InitialDifficulty(Rating rating) const {
    return w_[4] - std::exp(w_[5] * (Grade(rating) - 1.0)) + 1.0;
}

// A first stability of at least 0.1 day, as the reference implementations keep it.
MemoryState Fsrs5::Initial(Rating rating) const {
    return {ClampStability(std::max(w_[static_cast<int>(rating) - 1], 0.1)),
            ClampDifficulty(InitialDifficulty(rating))};
}

// The step -w6 * (G - 3), damped linearly as D nears 10, then pulled towards D0(Easy) by w7.
double Fsrs5::NextDifficulty(double difficulty, Rating rating) const {
    const double step = -w_[6] * (Grade(rating) - 3.0);
    const double damped = difficulty + step * (10.0 - difficulty) / 9.0;
    return ClampDifficulty(w_[7] * InitialDifficulty(Rating::Easy) + (1.0 - w_[7]) * damped);
}

// S'r = S * (1 + e^w8 * (11 - D) * S^-w9 * (e^(w10 * (1 - R)) - 1) * w15 (Hard) * w16 (Easy)).
double Fsrs5::RecallStability(const MemoryState& memory, double retrievability,
                              Rating rating) const {
    const double hardPenalty = rating == Rating::Hard ? w_[15] : 1.0;
    const double easyBonus = rating == Rating::Easy ? w_[16] : 1.0;
    const double growth =
        std::exp(w_[8]) * (11.0 - memory.difficulty) * std::pow(memory.stability, -w_[9]) *
        (std::exp(w_[10] * (1.0 - retrievability)) - 1.0) * hardPenalty * easyBonus;
    return ClampStability(memory.stability * (1.0 + growth));
}

// S'f = w11 * D^-w12 * ((S + 1)^w13 - 1) * e^(w14 * (1 - R)), never above S / e^(w17 * w18):
// a lapse cannot leave the memory more stable than a same-day Again would.
double Fsrs5::LapseStability(const MemoryState& memory, double retrievability) const {
    const double forgotten = w_[11] * std::pow(memory.difficulty, -w_[12]) *
                             (std::pow(memory.stability + 1.0, w_[13]) - 1.0) *
                             std::exp(w_[14] * (1.0 - retrievability));
    return ClampStability(std::min(forgotten, memory.stability / std::exp(w_[17] * w_[18])));
}

// S' = S * e^(w17 * (G - 3 + w18)), for a rating on the day of the previous one.
double Fsrs5::ShortTermStability(double stability, Rating rating) const {
    return ClampStability(stability * std::exp(w_[17] * (Grade(rating) - 3.0 + w_[18])));
}

MemoryState Fsrs5::Next(const MemoryState& memory, int elapsedDays, Rating rating) const {
    double stability = 0;
    if (elapsedDays <= 0) {
        stability = ShortTermStability(memory.stability, rating);
    } else {
        const double r = Retrievability(elapsedDays, memory.stability);
        stability = rating == Rating::Again ? LapseStability(memory, r)
                                            : RecallStability(memory, r, rating);
    }
    return {stability, NextDifficulty(memory.difficulty, rating)};
}

} // namespace glyphora::review

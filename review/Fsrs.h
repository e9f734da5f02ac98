// The memory model of FSRS-5 (Free Spaced Repetition Scheduler, version 5): how stable a word's
// memory is, how difficult the word is, and how likely it is to be recalled after some days.
#pragma once

#include <array>

namespace glyphora::review {

/// How well the learner recalled a word.
enum class Rating { Again = 1, Hard = 2, Good = 3, Easy = 4 };

/// A word's memory: stability in days (the time after which recall falls to 90 %) and
/// difficulty from 1 (easiest) to 10.
struct MemoryState {
    double stability = 0;
    double difficulty = 0;
    bool operator==(const MemoryState&) const = default;
};

using FsrsWeights = std::array<double, 19>;

/// The published default parameters of FSRS-5 (w0 to w18), as the open-spaced-repetition
/// project gives them; docs/spaced-repetition.md lists their sources.
inline constexpr FsrsWeights kFsrs5DefaultWeights{
    0.40255, 1.18385, 3.173, 15.69105, 7.1949, 0.5345, 1.4604, 0.0046,  1.54575, 0.1192,
    1.01925, 1.9395,  0.11,  0.29605,  2.2698, 0.2315, 2.9898, 0.51655, 0.6621};

/// The FSRS-5 formulas. Elapsed time is in whole review days since the previous rating.
class Fsrs5 {
public:
    Fsrs5() = default;
    explicit Fsrs5(const FsrsWeights& weights) : w_(weights) {}

    /// R(t, S) = (1 + FACTOR * t / S) ^ DECAY.
    double Retrievability(double elapsedDays, double stability) const;
    /// I(r, S) = S / FACTOR * (r ^ (1 / DECAY) - 1), in days, not rounded.
    double Interval(double stability, double desiredRetention) const;
    /// The memory after the first rating of a new word.
    MemoryState Initial(Rating rating) const;
    /// The memory model on its own: the memory after a rating `elapsedDays` days after the
    /// previous one, by the short-term formula on the same day (0 days).
    MemoryState Next(const MemoryState& memory, int elapsedDays, Rating rating) const;

    /// The parts a scheduler puts together. Difficulty after any rating:
    double NextDifficulty(double difficulty, Rating rating) const;
    /// Stability after Hard, Good or Easy with recall probability R.
    double RecallStability(const MemoryState& memory, double retrievability, Rating rating) const;
    /// Stability after a lapse (Again) with recall probability R.
    double LapseStability(const MemoryState& memory, double retrievability) const;
    /// Stability after a rating within minutes of the previous one (a learning step).
    double ShortTermStability(double stability, Rating rating) const;

    static constexpr double kDecay = -0.5;
    static constexpr double kFactor = 19.0 / 81.0; ///< 0.9 ^ (1 / DECAY) - 1
    static constexpr double kMinimumStability = 0.01;
    static constexpr double kMaximumStability = 36500;

private:
    double InitialDifficulty(Rating rating) const;

    FsrsWeights w_ = kFsrs5DefaultWeights;
};

} // namespace glyphora::review

// One review: which word comes next, what each rating does, and how many words remain.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "review/CardScheduler.h"
#include "review/ReviewStore.h"
#include "review/WordKey.h"

namespace glyphora::review {

enum class SessionKind {
    Due,    ///< the words due today, then today's new words
    Missed, ///< the words rated Again today, once more
    Ahead,  ///< the words due in the next days, before their time
};

struct SessionOptions {
    SchedulerOptions scheduler;
    int newWords = 10; ///< new words this review may still bring (today's allowance left)
    int aheadDays = 7; ///< how far Study ahead looks
    std::vector<std::int64_t> missedCards; ///< ids of the cards for a Missed review, in order
};

/// A rating to be saved: the card's new schedule and the rating itself.
struct RatedWord {
    WordKey key;
    CardSchedule after;
    Seconds introduced = 0;
    ReviewRecord review;
    std::size_t entry = 0; ///< for SetCardId once saved
};

/// The words of one dictionary and their cards, held in memory for the length of a review, so
/// that the review goes on when the store fails. Words keep their place by key: the row of a
/// card is the first row whose word has its key.
class ReviewSession {
public:
    /// `rowKeys` holds the key of every row of the dictionary, in order.
    ReviewSession(const std::vector<WordKey>& rowKeys, const std::vector<StoredCard>& cards,
                  SessionKind kind, SessionOptions options, Seconds now);

    /// Picks the next word, at the start and after each Rate: one due by now first, then a new
    /// word, then one due later in the review (a word rated Again comes back after the
    /// others). False when none is left.
    bool Advance(Seconds now);
    /// The row of the word shown, if any.
    std::optional<int> CurrentRow() const;
    /// The schedule of the word shown, as it stands before its rating.
    const CardSchedule& CurrentSchedule() const { return entries_[current_.value()].schedule; }
    /// What each rating would do to the word shown.
    std::array<CardSchedule, 4> Outcomes(Seconds now) const;
    /// Rates the word shown; the next word is picked by Advance.
    RatedWord Rate(Rating rating, Seconds now);
    /// Records the id the store gave a new card.
    void SetCardId(std::size_t entry, std::int64_t id);

    /// Words still to show, the one shown included.
    int Remaining() const;
    int Rated() const { return rated_; }
    SessionKind Kind() const { return kind_; }

private:
    struct Entry {
        WordKey key;
        CardSchedule schedule;
        Seconds introduced = 0;
        std::int64_t id = 0;
        int row = -1;
    };

    int NewWordsLeft() const;

    SessionKind kind_;
    SessionOptions options_;
    Seconds horizon_;    ///< words due from then on wait for another review
    Seconds endOfToday_; ///< a word rated again due before then comes back in this review
    std::vector<Entry> entries_;
    std::set<std::pair<Seconds, std::size_t>> queue_;
    std::vector<std::pair<int, WordKey>> newRows_; ///< never rated, in dictionary order
    std::size_t nextNew_ = 0;
    int newShown_ = 0;
    std::optional<std::size_t> current_;
    int rated_ = 0;
};

} // namespace glyphora::review

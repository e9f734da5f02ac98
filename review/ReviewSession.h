// One review: which card comes next, what each rating does, how many cards remain, and the
// ratings taken back.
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
    Due,    ///< the cards due today, then today's new words
    Missed, ///< the cards rated Again today, once more
    Ahead,  ///< the cards due in the next days, before their time
};

/// No limit on the cards in review a day.
inline constexpr int kNoLimit = -1;

struct SessionOptions {
    SchedulerOptions scheduler;
    int newWords = 10;      ///< new words this review may still bring (today's allowance left)
    int reviews = kNoLimit; ///< cards in review it may still show (today's allowance left)
    int aheadDays = 7;      ///< how far Study ahead looks
    std::vector<std::int64_t> missedCards; ///< ids of the cards for a Missed review, in order
    /// The directions asked, in the order a new word's cards come.
    std::vector<CardDirection> directions{CardDirection::WritingToMeaning};
};

/// The cards of one dictionary held in memory for the length of a review, so that the review
/// goes on whatever the store and the clock do. Cards keep their place by their word's key: the
/// row of a card is the first row whose word has its key's hash. The review day is the one of
/// its start: a card missed in it comes back in it, past midnight or the rollover hour too.
class ReviewSession {
public:
    /// `rowHashes` holds StableKeyHash of every row of the dictionary, in order, 0 for blank
    /// rows; `cards` the dictionary's cards (ReviewStore::Cards).
    ReviewSession(const std::vector<std::uint64_t>& rowHashes,
                  const std::vector<CardSummary>& cards, SessionKind kind, SessionOptions options,
                  Seconds now);

    /// Picks the next card, at the start and after each rating: one due by now first, then a
    /// new word's, then one due later in the review (a card rated Again comes back after the
    /// others). False when none is left.
    bool Advance(Seconds now);
    /// The row and the direction of the card shown, if any.
    std::optional<int> CurrentRow() const;
    CardDirection CurrentDirection() const;
    /// The card shown, as the review holds it before its rating.
    const CardSchedule& CurrentSchedule() const { return entries_[current_.value()].schedule; }
    /// The card shown as a StoredCard of `word` (the word of its row); nullopt while never rated.
    std::optional<StoredCard> CurrentCard(const WordKey& word) const;
    /// What each rating would do to the card shown.
    std::array<CardSchedule, 4> Outcomes(Seconds now) const;
    /// The card shown as another program left it: its schedule from now on is `fresh`.
    void Refresh(const StoredCard& fresh);
    /// The card shown was rated as `saved` says (by the store, from the card as it stood, or by
    /// RateCard from CurrentCard when the store cannot be used); the next card is picked by
    /// Advance.
    void Rated(const SavedRating& saved);
    /// True when a rating of this review can be taken back.
    bool CanUndo() const { return !undo_.empty(); }
    /// The last rating not taken back yet, for the store.
    const SavedRating& LastRating() const { return undo_.back().saved; }
    /// Takes the last rating back: its card is shown again, as it was before it.
    void Undo();
    /// Leaves the word shown out of this review, both its directions (bury and suspend).
    void LeaveOutCurrentWord();

    /// Cards still to show, the one shown included.
    int Remaining() const;
    /// Ratings given (and not taken back), and the words they were given to.
    int Rated() const { return static_cast<int>(undo_.size()); }
    int WordsRated() const;
    SessionKind Kind() const { return kind_; }

private:
    struct Entry {
        std::uint64_t keyHash = 0;
        int row = -1;
        CardDirection direction = CardDirection::WritingToMeaning;
        std::int64_t id = 0;
        CardSchedule schedule;
        Seconds introduced = 0;
        std::int64_t buriedDay = 0;
        bool suspended = false;
    };
    using Queued = std::pair<Seconds, std::size_t>; ///< due, entry

    /// Where the review stands between two cards: what Undo goes back to.
    struct Cursor {
        std::size_t nextDue = 0;
        std::size_t nextNew = 0;
        int newShown = 0;
        std::set<Queued> later;
        std::vector<std::size_t> otherDirections; ///< new cards of words already begun
        std::size_t entries = 0;                  ///< entries made so far
    };
    struct UndoStep {
        Cursor beforePick; ///< as it was before the rated card was picked
        Cursor afterPick;  ///< and just after
        std::size_t entry = 0;
        Entry card;
        SavedRating saved;
    };

    int NewWordsLeft() const;
    int NewCardsLeft() const;
    bool LeftOut(std::size_t entry) const;
    std::size_t NewEntry(std::size_t newRow, CardDirection direction);

    SessionKind kind_;
    SessionOptions options_;
    Seconds horizon_; ///< cards due from then on wait for another review
    std::vector<Entry> entries_;
    std::vector<Queued> dueOrder_; ///< the cards due at the start, by due time
    /// Rows whose word has no card yet (or a card never rated) in a direction asked, in
    /// dictionary order, with a bit per direction missing; and the running count of their
    /// cards, for Remaining.
    std::vector<std::pair<int, unsigned>> newRows_;
    std::vector<std::uint64_t> hashes_; ///< of newRows_
    std::vector<int> newCardsBefore_;
    Cursor cursor_;
    Cursor beforeCurrent_;
    std::optional<std::size_t> current_;
    std::vector<UndoStep> undo_;
    std::vector<int> leftOutRows_; ///< sorted
};

} // namespace glyphora::review

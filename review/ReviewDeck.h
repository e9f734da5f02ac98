// One dictionary's review state as a review starts: read from the store, and kept in step with
// the ratings of a review whose store cannot take them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "review/ReviewSession.h"
#include "review/ReviewStore.h"

namespace glyphora::review {

struct DeckState {
    std::int64_t dictionary = 0; ///< the store's id of the dictionary; 0 while it has none
    std::vector<CardSummary> cards;
    std::unordered_map<std::int64_t, std::size_t> cardIndex; ///< card id -> place in cards
    ReviewSettings settings;
    /// The ratings of the review day read for, oldest first, with those not saved since.
    std::vector<ReviewRecord> todaysRatings;
};

/// Reads the cards, the settings and today's ratings of the dictionary with the store's id
/// `dictionary` (0: a dictionary the store does not know, with no cards). nullopt when the
/// store fails.
std::optional<DeckState> ReadDeck(ReviewStore& store, std::int64_t dictionary, Seconds now);

/// Keeps the deck in step with a rating given in a review, so that the next review of the same
/// run starts from it when the store did not take it. The card's id is saved.after.id: the
/// store's, or one of the review's own (below zero) for a card the store never had.
void ApplyRating(DeckState& deck, const SavedRating& saved);
/// The same for a rating taken back.
void TakeBackRating(DeckState& deck, const SavedRating& saved);

/// The day's figures the allowances come from, on the review day of `now`.
struct DayFigures {
    int wordsBegun = 0;               ///< words whose first card was first rated today
    int reviewed = 0;                 ///< cards in review rated today
    std::vector<std::int64_t> missed; ///< cards rated Again today, in the order missed
};
DayFigures FiguresOfDay(const DeckState& deck, Seconds now);

/// A review of the dictionary whose rows have `rowHashes` (KeyHashesOfRows), with the
/// learner's settings and what today has used of its allowances.
ReviewSession StartSession(const DeckState& deck, const std::vector<std::uint64_t>& rowHashes,
                           SessionKind kind, Seconds now);

} // namespace glyphora::review

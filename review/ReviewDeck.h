// One dictionary's review history as a review starts: read once from the store.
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
    std::int64_t dictionary = 0;
    std::vector<StoredCard> cards;
    ReviewSettings settings;
    int introducedToday = 0;               ///< new words already begun today
    std::vector<std::int64_t> missedToday; ///< cards rated Again today, in the order missed
    std::unordered_map<std::int64_t, std::size_t> cardIndex; ///< card id -> place in cards
};

/// Reads the cards, the settings and today's ratings of the dictionary named `identity`
/// (DictionaryIdentity), adding the dictionary when it is new. nullopt when the store fails.
std::optional<DeckState> ReadDeck(ReviewStore& store, const std::string& identity, Seconds now);

/// Keeps the deck in step with a rating given in a review, whether or not the store took it,
/// so that the next review of the same run starts from it. `cardId` is the card's id in the
/// store, or an id of the deck's own (below zero) when the rating was not saved.
void ApplyRating(DeckState& deck, const RatedWord& rated, std::int64_t cardId);

/// A review of the dictionary whose rows have `rowKeys`, with the learner's settings.
ReviewSession StartSession(const DeckState& deck, const std::vector<WordKey>& rowKeys,
                           SessionKind kind, Seconds now);

} // namespace glyphora::review

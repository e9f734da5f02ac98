// One dictionary's review history as a review starts: read once from the store.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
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
};

/// Reads the cards, the settings and today's ratings of the dictionary named `identity`
/// (DictionaryIdentity), adding the dictionary when it is new. nullopt when the store fails.
std::optional<DeckState> ReadDeck(ReviewStore& store, const std::string& identity, Seconds now);

/// A review of the dictionary whose rows have `rowKeys`, with the learner's settings.
ReviewSession StartSession(const DeckState& deck, const std::vector<WordKey>& rowKeys,
                           SessionKind kind, Seconds now);

} // namespace glyphora::review

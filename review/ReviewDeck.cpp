// Reading a dictionary's review state and starting a review of it.
#include "review/ReviewDeck.h"

#include <algorithm>
#include <unordered_set>

namespace glyphora::review {

std::optional<DeckState> ReadDeck(ReviewStore& store, const std::string& identity, Seconds now) {
    DeckState deck;
    const auto dictionary = store.Dictionary(identity);
    if (!dictionary)
        return std::nullopt;
    deck.dictionary = *dictionary;
    auto cards = store.Cards(deck.dictionary);
    auto settings = store.Settings();
    const Seconds today = StartOfLocalDay(LocalDay(now));
    const Seconds tomorrow = StartOfLocalDay(LocalDay(now) + 1);
    const auto introduced = store.IntroducedBetween(deck.dictionary, today, tomorrow);
    const auto reviews = store.Reviews(deck.dictionary, today, tomorrow);
    if (!cards || !settings || !introduced || !reviews)
        return std::nullopt;
    deck.cards = std::move(*cards);
    for (std::size_t i = 0; i < deck.cards.size(); ++i)
        deck.cardIndex.emplace(deck.cards[i].id, i);
    deck.settings = *settings;
    deck.introducedToday = *introduced;
    std::unordered_set<std::int64_t> seen;
    for (const ReviewRecord& r : *reviews)
        if (r.rating == Rating::Again && seen.insert(r.card).second)
            deck.missedToday.push_back(r.card);
    return deck;
}

void ApplyRating(DeckState& deck, const RatedWord& rated, std::int64_t cardId) {
    const auto found = deck.cardIndex.find(cardId);
    if (found != deck.cardIndex.end()) {
        deck.cards[found->second].schedule = rated.after;
    } else {
        deck.cardIndex.emplace(cardId, deck.cards.size());
        deck.cards.push_back({cardId, rated.key, rated.after, rated.introduced});
    }
    if (rated.review.stateBefore == CardState::New)
        ++deck.introducedToday;
    if (rated.review.rating == Rating::Again &&
        std::find(deck.missedToday.begin(), deck.missedToday.end(), cardId) ==
            deck.missedToday.end())
        deck.missedToday.push_back(cardId);
}

ReviewSession StartSession(const DeckState& deck, const std::vector<WordKey>& rowKeys,
                           SessionKind kind, Seconds now) {
    SessionOptions options;
    options.scheduler.desiredRetention = deck.settings.desiredRetention;
    options.newWords = std::max(0, deck.settings.newWordsPerDay - deck.introducedToday);
    options.missedCards = deck.missedToday;
    return ReviewSession(rowKeys, deck.cards, kind, std::move(options), now);
}

} // namespace glyphora::review

// Reading a dictionary's review state and starting a review of it.
#include "review/ReviewDeck.h"

#include <algorithm>
#include <unordered_set>

namespace glyphora::review {

std::optional<DeckState> ReadDeck(ReviewStore& store, std::int64_t dictionary, Seconds now) {
    DeckState deck;
    deck.dictionary = dictionary;
    auto settings = store.Settings();
    if (!settings)
        return std::nullopt;
    deck.settings = *settings;
    if (dictionary == 0)
        return deck;
    auto cards = store.Cards(dictionary);
    const ReviewDays days(deck.settings.rolloverHour);
    const Seconds today = days.StartOf(days.DayOf(now));
    auto reviews = store.Reviews(dictionary, today, days.StartOf(days.DayOf(now) + 1));
    if (!cards || !reviews)
        return std::nullopt;
    deck.cards = std::move(*cards);
    deck.cardIndex.reserve(deck.cards.size());
    for (std::size_t i = 0; i < deck.cards.size(); ++i)
        deck.cardIndex.emplace(deck.cards[i].id, i);
    deck.todaysRatings = std::move(*reviews);
    return deck;
}

namespace {

CardSummary SummaryOf(const StoredCard& card) {
    return {card.id,
            StableKeyHash(card.key.word),
            card.key.direction,
            card.schedule,
            card.introduced,
            card.buriedDay,
            card.suspended};
}

} // namespace

void ApplyRating(DeckState& deck, const SavedRating& saved) {
    const auto found = deck.cardIndex.find(saved.after.id);
    if (found != deck.cardIndex.end()) {
        deck.cards[found->second] = SummaryOf(saved.after);
    } else {
        deck.cardIndex.emplace(saved.after.id, deck.cards.size());
        deck.cards.push_back(SummaryOf(saved.after));
    }
    ReviewRecord review = saved.review;
    review.card = saved.after.id;
    deck.todaysRatings.push_back(review);
}

void TakeBackRating(DeckState& deck, const SavedRating& saved) {
    if (const auto found = deck.cardIndex.find(saved.after.id); found != deck.cardIndex.end()) {
        CardSummary& card = deck.cards[found->second];
        if (saved.before) {
            card = SummaryOf(*saved.before);
            card.id = saved.after.id;
        } else {
            // Never rated again: a new word once more.
            card.schedule = {};
            card.introduced = 0;
        }
    }
    for (auto r = deck.todaysRatings.rbegin(); r != deck.todaysRatings.rend(); ++r)
        if (r->card == saved.after.id && r->at == saved.review.at) {
            deck.todaysRatings.erase(std::next(r).base());
            break;
        }
}

DayFigures FiguresOfDay(const DeckState& deck, Seconds now) {
    const ReviewDays days(deck.settings.rolloverHour);
    const Seconds start = days.StartOf(days.DayOf(now));
    const Seconds end = days.StartOf(days.DayOf(now) + 1);
    DayFigures figures;
    std::unordered_set<std::int64_t> missed, reviewed;
    for (const ReviewRecord& r : deck.todaysRatings) {
        if (r.at < start || r.at >= end)
            continue;
        if (r.rating == Rating::Again && missed.insert(r.card).second)
            figures.missed.push_back(r.card);
        if (r.stateBefore == CardState::Review)
            reviewed.insert(r.card);
    }
    figures.reviewed = static_cast<int>(reviewed.size());
    // A word counts once, however many of its directions were begun.
    std::unordered_set<std::uint64_t> words;
    for (const CardSummary& card : deck.cards)
        if (card.introduced >= start && card.introduced < end)
            words.insert(card.keyHash);
    figures.wordsBegun = static_cast<int>(words.size());
    return figures;
}

ReviewSession StartSession(const DeckState& deck, const std::vector<std::uint64_t>& rowHashes,
                           SessionKind kind, Seconds now) {
    const ReviewSettings& settings = deck.settings;
    DayFigures figures = FiguresOfDay(deck, now);
    SessionOptions options;
    options.scheduler = settings.Scheduler();
    options.newWords = std::max(0, settings.newWordsPerDay - figures.wordsBegun);
    options.reviews = settings.reviewsPerDay > 0
                          ? std::max(0, settings.reviewsPerDay - figures.reviewed)
                          : kNoLimit;
    options.missedCards = std::move(figures.missed);
    options.directions = settings.Directions();
    return ReviewSession(rowHashes, deck.cards, kind, std::move(options), now);
}

} // namespace glyphora::review

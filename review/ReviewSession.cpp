// The order of a review: due words by due time, new words in dictionary order, missed words
// again at the end.
#include "review/ReviewSession.h"

#include <algorithm>
#include <unordered_map>

namespace glyphora::review {

namespace {

// A key looked up where it lies, without copying its texts.
struct KeyRef {
    const WordKey* key;
    bool operator==(const KeyRef& other) const { return *key == *other.key; }
};
struct KeyRefHash {
    std::size_t operator()(const KeyRef& ref) const { return WordKeyHash()(*ref.key); }
};

} // namespace

ReviewSession::ReviewSession(const std::vector<WordKey>& rowKeys,
                             const std::vector<StoredCard>& cards, SessionKind kind,
                             SessionOptions options, Seconds now)
    : kind_(kind), options_(std::move(options)) {
    const std::int64_t today = LocalDay(now);
    endOfToday_ = StartOfLocalDay(today + 1);
    horizon_ = StartOfLocalDay(today + 1 + (kind == SessionKind::Ahead ? options_.aheadDays : 0));

    // The first row of each key; later rows with the same key are the same word again.
    std::unordered_map<KeyRef, int, KeyRefHash> rowOf;
    rowOf.reserve(rowKeys.size());
    std::vector<char> firstOfKey(rowKeys.size(), 0);
    std::vector<char> rated(rowKeys.size(), 0);
    for (std::size_t row = 0; row < rowKeys.size(); ++row)
        if (!rowKeys[row].Empty())
            firstOfKey[row] = rowOf.emplace(KeyRef{&rowKeys[row]}, static_cast<int>(row)).second;

    entries_.reserve(cards.size() + 64);
    for (const StoredCard& card : cards) {
        const auto found = rowOf.find(KeyRef{&card.key});
        // A card whose word is no longer in the dictionary keeps its history for the day the
        // word comes back, but takes no part in the review.
        if (found == rowOf.end())
            continue;
        rated[static_cast<std::size_t>(found->second)] = 1;
        entries_.push_back({card.key, card.schedule, card.introduced, card.id, found->second});
    }

    if (kind == SessionKind::Missed) {
        // In the order they were missed, all due now.
        std::unordered_map<std::int64_t, std::size_t> entryOf;
        for (std::size_t i = 0; i < entries_.size(); ++i)
            entryOf.emplace(entries_[i].id, i);
        const auto count = static_cast<Seconds>(options_.missedCards.size());
        Seconds position = 0;
        for (std::int64_t id : options_.missedCards)
            if (const auto found = entryOf.find(id); found != entryOf.end())
                queue_.emplace(now - count + position++, found->second);
        return;
    }
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].schedule.due < horizon_)
            queue_.emplace(entries_[i].schedule.due, i);
    if (kind == SessionKind::Due)
        for (std::size_t row = 0; row < rowKeys.size(); ++row)
            if (firstOfKey[row] && !rated[row])
                newRows_.emplace_back(static_cast<int>(row), rowKeys[row]);
}

int ReviewSession::NewWordsLeft() const {
    const int allowed = std::max(0, options_.newWords - newShown_);
    return std::min<int>(allowed, static_cast<int>(newRows_.size() - nextNew_));
}

bool ReviewSession::Advance(Seconds now) {
    current_.reset();
    if (!queue_.empty() && queue_.begin()->first <= now) {
        current_ = queue_.begin()->second;
        queue_.erase(queue_.begin());
    } else if (NewWordsLeft() > 0) {
        auto& [row, key] = newRows_[nextNew_++];
        ++newShown_;
        Entry entry;
        entry.key = std::move(key);
        entry.row = row;
        entries_.push_back(std::move(entry));
        current_ = entries_.size() - 1;
    } else if (!queue_.empty()) {
        current_ = queue_.begin()->second;
        queue_.erase(queue_.begin());
    }
    return current_.has_value();
}

std::optional<int> ReviewSession::CurrentRow() const {
    if (!current_)
        return std::nullopt;
    return entries_[*current_].row;
}

std::array<CardSchedule, 4> ReviewSession::Outcomes(Seconds now) const {
    return review::Outcomes(entries_[current_.value()].schedule, now, options_.scheduler);
}

RatedWord ReviewSession::Rate(Rating rating, Seconds now) {
    const std::size_t index = current_.value();
    current_.reset();
    Entry& entry = entries_[index];
    const CardSchedule before = entry.schedule;
    entry.schedule = review::Rate(before, rating, now, options_.scheduler);
    if (before.state == CardState::New)
        entry.introduced = now;
    ++rated_;
    // Again keeps a word in this review: it is due again within minutes.
    if (entry.schedule.due < endOfToday_)
        queue_.emplace(entry.schedule.due, index);
    RatedWord rated;
    rated.key = entry.key;
    rated.after = entry.schedule;
    rated.introduced = entry.introduced;
    rated.review = {entry.id,
                    now,
                    rating,
                    before.state,
                    ElapsedDays(before, now),
                    entry.schedule.scheduledDays};
    rated.entry = index;
    return rated;
}

void ReviewSession::SetCardId(std::size_t entry, std::int64_t id) {
    entries_.at(entry).id = id;
}

int ReviewSession::Remaining() const {
    return static_cast<int>(queue_.size()) + NewWordsLeft() + (current_ ? 1 : 0);
}

} // namespace glyphora::review

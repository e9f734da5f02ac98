// The order of a review: due cards by due time, new words in dictionary order (the other
// directions of a word after the new words), missed cards again at the end.
#include "review/ReviewSession.h"

#include "review/FirstRows.h"

#include <algorithm>
#include <bit>
#include <unordered_map>
#include <unordered_set>

namespace glyphora::review {

namespace {

unsigned Bit(CardDirection direction) {
    return 1u << static_cast<int>(direction);
}

} // namespace

ReviewSession::ReviewSession(const std::vector<std::uint64_t>& rowHashes,
                             const std::vector<CardSummary>& cards, SessionKind kind,
                             SessionOptions options, Seconds now)
    : kind_(kind), options_(std::move(options)) {
    const ReviewDays& days = options_.scheduler.days;
    const std::int64_t today = days.DayOf(now);
    horizon_ = days.StartOf(today + 1 + (kind == SessionKind::Ahead ? options_.aheadDays : 0));
    unsigned asked = 0;
    for (CardDirection direction : options_.directions)
        asked |= Bit(direction);

    // The first row of each key; later rows with the same key are the same word again.
    const FirstRows rowOf(rowHashes);

    const std::unordered_set<std::int64_t> missed(options_.missedCards.begin(),
                                                  options_.missedCards.end());
    std::unordered_map<std::int64_t, std::size_t> missedEntry;
    // The directions of each row that have a card of their own, or are left out today.
    std::vector<unsigned char> carded(rowHashes.size(), 0);
    for (const CardSummary& card : cards) {
        const int found = rowOf.Find(card.keyHash);
        // A card whose word is no longer in the dictionary keeps its history for the day the
        // word comes back, but takes no part in the review.
        if (found < 0)
            continue;
        const auto row = static_cast<std::size_t>(found);
        const bool leftOut = card.suspended || card.buriedDay == today;
        if (leftOut || card.schedule.state != CardState::New)
            carded[row] |= static_cast<unsigned char>(Bit(card.direction));
        if (leftOut || card.schedule.state == CardState::New || !(asked & Bit(card.direction)))
            continue;
        const bool inReview =
            kind == SessionKind::Missed ? missed.contains(card.id) : card.schedule.due < horizon_;
        if (!inReview)
            continue;
        if (kind == SessionKind::Missed)
            missedEntry.emplace(card.id, entries_.size());
        else
            dueOrder_.emplace_back(card.schedule.due, entries_.size());
        entries_.push_back({card.keyHash, found, card.direction, card.id, card.schedule,
                            card.introduced, card.buriedDay, card.suspended});
    }

    if (kind == SessionKind::Missed) {
        // In the order they were missed, all due now.
        for (std::int64_t id : options_.missedCards)
            if (const auto found = missedEntry.find(id); found != missedEntry.end()) {
                dueOrder_.emplace_back(now, found->second);
                missedEntry.erase(found);
            }
        newCardsBefore_.push_back(0);
        return;
    }
    std::sort(dueOrder_.begin(), dueOrder_.end());
    if (options_.reviews != kNoLimit) {
        // The day's limit holds for cards in review; a card learning or relearning comes on.
        int reviews = 0;
        std::erase_if(dueOrder_, [&](const Queued& queued) {
            return entries_[queued.second].schedule.state == CardState::Review &&
                   ++reviews > options_.reviews;
        });
    }
    newCardsBefore_.push_back(0);
    if (kind != SessionKind::Due)
        return;
    for (std::size_t row = 0; row < rowHashes.size(); ++row) {
        const unsigned missing = asked & ~static_cast<unsigned>(carded[row]);
        if (missing && rowOf.Find(rowHashes[row]) == static_cast<int>(row)) {
            newRows_.emplace_back(static_cast<int>(row), missing);
            newCardsBefore_.push_back(newCardsBefore_.back() + std::popcount(missing));
        }
    }
    hashes_.reserve(newRows_.size());
    for (const auto& [row, missing] : newRows_)
        hashes_.push_back(rowHashes[static_cast<std::size_t>(row)]);
}

int ReviewSession::NewWordsLeft() const {
    const int allowed = std::max(0, options_.newWords - cursor_.newShown);
    return std::min<int>(allowed, static_cast<int>(newRows_.size() - cursor_.nextNew));
}

int ReviewSession::NewCardsLeft() const {
    int cards = newCardsBefore_[cursor_.nextNew + static_cast<std::size_t>(NewWordsLeft())] -
                newCardsBefore_[cursor_.nextNew];
    for (std::size_t entry : cursor_.otherDirections)
        cards += !LeftOut(entry);
    return cards;
}

bool ReviewSession::LeftOut(std::size_t entry) const {
    return std::binary_search(leftOutRows_.begin(), leftOutRows_.end(), entries_[entry].row);
}

std::size_t ReviewSession::NewEntry(std::size_t newRow, CardDirection direction) {
    Entry entry;
    entry.keyHash = hashes_[newRow];
    entry.row = newRows_[newRow].first;
    entry.direction = direction;
    entries_.push_back(entry);
    return entries_.size() - 1;
}

bool ReviewSession::Advance(Seconds now) {
    current_.reset();
    beforeCurrent_ = cursor_;
    Cursor& c = cursor_;
    while (c.nextDue < dueOrder_.size() && LeftOut(dueOrder_[c.nextDue].second))
        ++c.nextDue;
    std::erase_if(c.later, [&](const Queued& queued) { return LeftOut(queued.second); });
    std::erase_if(c.otherDirections, [&](std::size_t entry) { return LeftOut(entry); });

    const bool dueLeft = c.nextDue < dueOrder_.size();
    const bool laterLeft = !c.later.empty();
    const bool dueFirst = dueLeft && (!laterLeft || dueOrder_[c.nextDue] <= *c.later.begin());
    const auto takeEarliest = [&] {
        if (dueFirst) {
            current_ = dueOrder_[c.nextDue++].second;
        } else {
            current_ = c.later.begin()->second;
            c.later.erase(c.later.begin());
        }
    };
    const Seconds earliest = dueFirst    ? dueOrder_[c.nextDue].first
                             : laterLeft ? c.later.begin()->first
                                         : 0;
    if ((dueLeft || laterLeft) && earliest <= now) {
        takeEarliest();
    } else if (NewWordsLeft() > 0) {
        // A new word: its first direction asked now, the others after today's new words.
        const std::size_t newRow = c.nextNew++;
        ++c.newShown;
        bool first = true;
        for (CardDirection direction : options_.directions) {
            if (!(newRows_[newRow].second & Bit(direction)))
                continue;
            const std::size_t entry = NewEntry(newRow, direction);
            if (first)
                current_ = entry;
            else
                c.otherDirections.push_back(entry);
            first = false;
        }
    } else if (!c.otherDirections.empty()) {
        current_ = c.otherDirections.front();
        c.otherDirections.erase(c.otherDirections.begin());
    } else if (dueLeft || laterLeft) {
        takeEarliest();
    }
    c.entries = entries_.size();
    return current_.has_value();
}

std::optional<int> ReviewSession::CurrentRow() const {
    if (!current_)
        return std::nullopt;
    return entries_[*current_].row;
}

CardDirection ReviewSession::CurrentDirection() const {
    return entries_[current_.value()].direction;
}

std::optional<StoredCard> ReviewSession::CurrentCard(const WordKey& word) const {
    const Entry& entry = entries_[current_.value()];
    if (entry.id == 0 && entry.schedule.state == CardState::New)
        return std::nullopt;
    return StoredCard{entry.id,         {word, entry.direction}, entry.schedule,
                      entry.introduced, entry.buriedDay,         entry.suspended};
}

std::array<CardSchedule, 4> ReviewSession::Outcomes(Seconds now) const {
    const Entry& entry = entries_[current_.value()];
    return review::Outcomes(entry.schedule, now, options_.scheduler,
                            CardSeed(entry.keyHash, entry.direction));
}

void ReviewSession::Refresh(const StoredCard& fresh) {
    Entry& entry = entries_[current_.value()];
    entry.id = fresh.id;
    entry.schedule = fresh.schedule;
    entry.introduced = fresh.introduced;
}

void ReviewSession::Rated(const SavedRating& saved) {
    const std::size_t index = current_.value();
    current_.reset();
    Entry& entry = entries_[index];
    undo_.push_back({beforeCurrent_, cursor_, index, entry, saved});
    entry.id = saved.after.id;
    entry.schedule = saved.after.schedule;
    entry.introduced = saved.after.introduced;
    // A step of minutes keeps the card in this review, whatever the clock says meanwhile.
    if (entry.schedule.scheduledDays == 0)
        cursor_.later.emplace(entry.schedule.due, index);
}

void ReviewSession::Undo() {
    UndoStep step = std::move(undo_.back());
    undo_.pop_back();
    // The cards begun after it (a new word shown since) go again.
    entries_.resize(step.afterPick.entries);
    entries_[step.entry] = step.card;
    cursor_ = std::move(step.afterPick);
    beforeCurrent_ = std::move(step.beforePick);
    current_ = step.entry;
}

void ReviewSession::LeaveOutCurrentWord() {
    const int row = entries_[current_.value()].row;
    leftOutRows_.insert(std::lower_bound(leftOutRows_.begin(), leftOutRows_.end(), row), row);
    current_.reset();
}

int ReviewSession::Remaining() const {
    int left = current_ ? 1 : 0;
    for (std::size_t i = cursor_.nextDue; i < dueOrder_.size(); ++i) {
        // Few rows are ever left out: this only walks past the cards still to come.
        if (leftOutRows_.empty()) {
            left += static_cast<int>(dueOrder_.size() - i);
            break;
        }
        left += !LeftOut(dueOrder_[i].second);
    }
    for (const Queued& queued : cursor_.later)
        left += !LeftOut(queued.second);
    return left + NewCardsLeft();
}

int ReviewSession::WordsRated() const {
    std::vector<int> rows;
    rows.reserve(undo_.size());
    for (const UndoStep& step : undo_)
        rows.push_back(entries_[step.entry].row);
    std::sort(rows.begin(), rows.end());
    return static_cast<int>(std::unique(rows.begin(), rows.end()) - rows.begin());
}

} // namespace glyphora::review

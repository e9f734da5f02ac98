// The review history's rules applied to the words of a sequence, and the database compared
// with them after every step.
#include "tests/sequences/ReviewHistory.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>

#include "app/ReviewMode.h"
#include "review/ReviewLocations.h"
#include "tests/sequences/Session.h"

namespace glyphora::testing {

namespace {

using review::CardDirection;
using review::KeyOf;
using review::WordKey;

constexpr CardDirection kDirections[] = {CardDirection::WritingToMeaning,
                                         CardDirection::MeaningToWriting};

std::tuple<std::string, std::string, std::string, int> IdOf(const WordKey& key,
                                                            CardDirection direction) {
    return {key.gardiner, key.transliteration, key.meaning, static_cast<int>(direction)};
}

std::string Show(const std::tuple<std::string, std::string, std::string, int>& card) {
    return "\"" + std::get<1>(card) + "\" \"" + std::get<2>(card) + "\" [" + std::get<0>(card) +
           "]" + (std::get<3>(card) == 1 ? " meaning to writing" : "");
}

} // namespace

ReviewHistory::~ReviewHistory() = default;

void ReviewHistory::OnDictionaryChange(const DictionaryChange& change) {
    // A file read is not a save: the news of its path and unsaved mark that come with it are not.
    if (change.kind == DictionaryChange::Kind::Reset)
        reset_ = true;
    if ((change.kind == DictionaryChange::Kind::Changed ||
         change.kind == DictionaryChange::Kind::Path) &&
        watched_ && !watched_->DictionaryChanged() && !reset_) {
        Written written{review::DictionaryIdentity(watched_->DictionaryPath()), {}};
        for (int row = 0; row <= watched_->WordCount(); ++row)
            written.rows.emplace_back(watched_->IdOf(row), watched_->Word(row));
        written_.push_back(std::move(written));
    }
}

// A program started (or started again): its document is a new one, just read from its file.
void ReviewHistory::Watch(Session& s) {
    if (watched_ == &s.Document() && watchedStart_ == s.Starts())
        return;
    watched_ = &s.Document();
    watchedStart_ = s.Starts();
    watched_->AddObserver(this);
    TakeFile(s);
}

// The file as read or written: as the model's disk holds it.
void ReviewHistory::TakeFile(Session& s) {
    const auto disk = s.model.disk.find(s.model.file);
    fileWords_.clear();
    if (disk != s.model.disk.end())
        fileWords_ = disk->second.words;
    fileIdentity_ = Identity(s);
    reset_ = false;
}

// The key the file holds for the word of `row`, or its own for a word new since the file.
WordKey ReviewHistory::ReviewKey(int row) const {
    if (const auto in = watched_->InFile(watched_->IdOf(row));
        in && in->row >= 0 && in->row < static_cast<int>(fileWords_.size()))
        return KeyOf(fileWords_[static_cast<std::size_t>(in->row)]);
    return KeyOf(watched_->Word(row));
}

std::string ReviewHistory::Identity(Session& s) const {
    return review::DictionaryIdentity(s.Document().DictionaryPath());
}

void ReviewHistory::Before(Session& s) {
    Watch(s);
    written_.clear();
    fileKeysBefore_.clear();
    for (int row = 0; row <= watched_->WordCount(); ++row)
        if (const WordId id = watched_->IdOf(row); id && watched_->InFile(id))
            fileKeysBefore_[id] = ReviewKey(row);
}

void ReviewHistory::After(Session& s) {
    Watch(s);
    ratings_.clear();
    // The saves first: a step may save, then read another file.
    for (const Written& written : written_)
        Save(written);
    written_.clear();
    // Another file read, or a new dictionary: its words have the keys of their file.
    if (reset_)
        TakeFile(s);
    Check(s);
}

// Save As copies the history to the new file first (that file's own cards of the same words give
// way); then every word whose key the save changed takes its cards along, in the order of the
// rows, unless its new key has a card that stays (or an earlier word took it).
void ReviewHistory::Save(const Written& written) {
    const std::string& identity = written.identity;
    if (identity != fileIdentity_ && known_.contains(fileIdentity_)) {
        known_.insert(identity);
        for (const auto& [card, value] : cards_[fileIdentity_])
            cards_[identity][card] = value;
    }
    fileIdentity_ = identity;
    fileWords_.clear();
    for (const auto& [id, word] : written.rows)
        fileWords_.push_back(word);
    Cards& cards = cards_[identity];
    for (const CardDirection direction : kDirections) {
        std::vector<std::pair<CardId, CardId>> moves;
        for (const auto& [id, word] : written.rows) {
            const auto before = fileKeysBefore_.find(id);
            const WordKey now = KeyOf(word);
            if (before == fileKeysBefore_.end() || before->second == now || now.Empty() ||
                before->second.Empty())
                continue;
            const CardId from = IdOf(before->second, direction);
            if (cards.contains(from))
                moves.emplace_back(from, IdOf(now, direction));
        }
        for (bool dropped = true; dropped;) {
            dropped = false;
            std::set<CardId> froms, targets;
            for (const auto& move : moves)
                froms.insert(move.first);
            for (auto move = moves.begin(); move != moves.end();) {
                const bool taken = !targets.insert(move->second).second ||
                                   (cards.contains(move->second) && !froms.contains(move->second));
                if (taken) {
                    move = moves.erase(move);
                    dropped = true;
                    break;
                }
                ++move;
            }
        }
        Cards moved;
        for (const auto& [from, to] : moves) {
            moved[to] = cards[from];
            cards.erase(from);
        }
        for (auto& [card, value] : moved)
            cards[card] = value;
    }
    fileKeysBefore_.clear();
    for (const auto& [id, word] : written.rows)
        fileKeysBefore_[id] = KeyOf(word);
}

bool ReviewHistory::OfferComes(Session& s) {
    Watch(s);
    const std::string identity = Identity(s);
    if (known_.contains(identity))
        return false;
    std::set<std::tuple<std::string, std::string, std::string>> words;
    for (int row = 0; row <= watched_->WordCount(); ++row)
        if (const WordKey key = ReviewKey(row); !key.Empty())
            words.insert({key.gardiner, key.transliteration, key.meaning});
    int best = 0;
    for (const auto& [other, cards] : cards_) {
        int rated = 0, matching = 0;
        for (const auto& [card, value] : cards) {
            if (value.reps == 0)
                continue;
            ++rated;
            matching += words.contains({std::get<0>(card), std::get<1>(card), std::get<2>(card)});
        }
        if (other != identity && known_.contains(other) && rated > 0 && matching > best &&
            matching >= 0.5 * rated) {
            best = matching;
            offeredFrom_ = other;
        }
    }
    return best > 0;
}

void ReviewHistory::ReviewStarts(Session& s, Answer answer) {
    const std::string identity = Identity(s);
    if (!known_.contains(identity) && answer == Answer::Yes && !offeredFrom_.empty()) {
        const bool stillThere = std::filesystem::exists(offeredFrom_);
        for (const auto& [card, value] : cards_[offeredFrom_])
            cards_[identity][card] = value;
        if (!stillThere) {
            cards_.erase(offeredFrom_);
            known_.erase(offeredFrom_);
        }
    }
    offeredFrom_.clear();
    known_.insert(identity);
    ratings_.clear();
}

void ReviewHistory::Rated(Session& s, int row, CardDirection direction) {
    const std::string identity = Identity(s);
    const CardId card = IdOf(ReviewKey(row), direction);
    Cards& cards = cards_[identity];
    ratings_.push_back({identity, card, cards.contains(card)});
    ++cards[card].reps;
}

void ReviewHistory::RatingTakenBack(Session&) {
    if (ratings_.empty())
        return;
    const Rating last = ratings_.back();
    ratings_.pop_back();
    Cards& cards = cards_[last.dictionary];
    // A card the rating made goes with it.
    if (!last.existedBefore)
        cards.erase(last.card);
    else
        --cards[last.card].reps;
}

void ReviewHistory::LeftOut(Session& s, int row, bool suspended) {
    Cards& cards = cards_[Identity(s)];
    for (const CardDirection direction : kDirections) {
        Card& card = cards[IdOf(ReviewKey(row), direction)];
        (suspended ? card.suspended : card.buried) = true;
    }
}

void ReviewHistory::ToggleSuspended(Session& s, int row) {
    const std::string identity = Identity(s);
    known_.insert(identity);
    Cards& cards = cards_[identity];
    const WordKey key = ReviewKey(row);
    const auto writing = cards.find(IdOf(key, CardDirection::WritingToMeaning));
    const bool suspended = writing != cards.end() && writing->second.suspended;
    for (const CardDirection direction : kDirections) {
        const auto card = cards.find(IdOf(key, direction));
        // Resuming a word never rated leaves no card behind.
        if (card == cards.end() && suspended)
            continue;
        cards[IdOf(key, direction)].suspended = !suspended;
    }
}

bool ReviewHistory::IsLeftOut(Session& s, int row) {
    const Cards& cards = cards_[Identity(s)];
    const auto card = cards.find(IdOf(ReviewKey(row), CardDirection::WritingToMeaning));
    return card != cards.end() && (card->second.buried || card->second.suspended);
}

// Every card of every dictionary, as another program reads the database.
void ReviewHistory::Check(Session& s) {
    auto* review = s.Main().findChild<ReviewMode*>("ReviewMode");
    if (!review)
        return;
    const std::string path = review->DatabasePath();
    std::error_code error;
    std::map<std::string, Cards> real;
    if (std::filesystem::exists(path, error)) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db,
                               "SELECT d.path, c.gardiner, c.transliteration, c.meaning, "
                               "c.direction, c.reps, c.buried_day, c.suspended FROM cards c JOIN "
                               "dictionaries d ON d.id = c.dictionary",
                               -1, &query, nullptr) == SQLITE_OK) {
            const auto text = [&](int column) {
                const auto* bytes = static_cast<const char*>(sqlite3_column_blob(query, column));
                return bytes ? std::string(bytes, static_cast<std::size_t>(
                                                      sqlite3_column_bytes(query, column)))
                             : std::string();
            };
            while (sqlite3_step(query) == SQLITE_ROW)
                real[text(0)][{text(1), text(2), text(3), sqlite3_column_int(query, 4)}] = {
                    sqlite3_column_int(query, 5), sqlite3_column_int64(query, 6) != 0,
                    sqlite3_column_int(query, 7) != 0};
        }
        sqlite3_finalize(query);
        sqlite3_close(db);
    }
    std::erase_if(cards_, [](const auto& entry) { return entry.second.empty(); });
    for (const auto& [dictionary, cards] : cards_)
        for (const auto& [card, value] : cards) {
            const auto found = real[dictionary].find(card);
            if (found == real[dictionary].end())
                s.Fail("the review database has no card for " + Show(card) + " in " + dictionary +
                       " (" + std::to_string(value.reps) + " ratings)");
            else if (!(found->second == value))
                s.Fail("the card of " + Show(card) + " in " + dictionary + " has " +
                       std::to_string(found->second.reps) + " ratings" +
                       (found->second.buried ? ", buried" : "") +
                       (found->second.suspended ? ", suspended" : "") + " where it must have " +
                       std::to_string(value.reps) + (value.buried ? ", buried" : "") +
                       (value.suspended ? ", suspended" : ""));
        }
    for (const auto& [dictionary, cards] : real)
        for (const auto& [card, value] : cards)
            if (!cards_.contains(dictionary) || !cards_.at(dictionary).contains(card))
                s.Fail("the review database has a card for " + Show(card) + " in " + dictionary +
                       " that no rating made (" + std::to_string(value.reps) + " ratings)");
}

} // namespace glyphora::testing

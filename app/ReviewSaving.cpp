// The review database behind the window: every failure named once with the file and the
// reason, and the review going on in memory when the ratings cannot be saved.
#include "app/ReviewSaving.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "review/ReviewLocations.h"

namespace glyphora {

namespace {

using namespace review;

constexpr const char* kTitle = "Review";
constexpr const char* kUnsaved = "\n\nThe review goes on, but its ratings are not saved.";

// A history fits a dictionary when most of its rated words are words of that dictionary.
constexpr double kFittingShare = 0.5;

} // namespace

ReviewSaving::ReviewSaving(Prompter& prompt, std::string path)
    : prompt_(prompt), path_(std::move(path)) {}

void ReviewSaving::DatabasePathIs(const std::string& path) {
    if (path != path_) {
        path_ = path;
        store_.reset();
    }
}

ReviewStore* ReviewSaving::Store(bool quiet) {
    if (store_)
        return store_.get();
    store_ = ReviewStore::Open(path_, openError_);
    if (!store_ && !quiet)
        prompt_.Message("The review database " + path_ + " cannot be used: " + openError_ + ".",
                        kTitle, Buttons::OK, Icon::Exclamation);
    return store_.get();
}

void ReviewSaving::Unusable(const std::string& problem) {
    saving_ = false;
    prompt_.Message("The review database " + path_ + " " + problem + kUnsaved, kTitle, Buttons::OK,
                    Icon::Exclamation);
}

void ReviewSaving::StopSaving(const std::string& reason) {
    saving_ = false;
    prompt_.Message("The rating could not be saved in the review database " + path_ + ": " +
                        reason +
                        ".\n\nThe review goes on, but its ratings are no longer saved. The "
                        "dictionary is not affected.",
                    kTitle, Buttons::OK, Icon::Exclamation);
}

DeckState ReviewSaving::StartReview(const std::string& dictionaryPath,
                                    const std::vector<std::uint64_t>& hashes, Seconds now,
                                    DeckState kept) {
    identity_ = DictionaryIdentity(dictionaryPath);
    saving_ = false;
    ApplySaves();
    ReviewStore* store = Store(true);
    if (!store) {
        Unusable("cannot be used: " + openError_ + ".");
        // A review of the same run goes on from what the last one kept.
        return kept;
    }
    const auto known = store->FindDictionary(identity_);
    if (known && *known == 0)
        OfferHistory(identity_, hashes);
    const auto dictionary =
        store->ReadOnly() ? store->FindDictionary(identity_) : store->Dictionary(identity_);
    auto deck = dictionary ? ReadDeck(*store, *dictionary, now) : std::nullopt;
    if (!deck) {
        Unusable("cannot be used: " + store->LastError() + ".");
        // A damaged file is left as it is; the next review opens it afresh.
        store_.reset();
        return {};
    }
    dictionary_ = deck->dictionary;
    saving_ = !store->ReadOnly();
    if (!saving_)
        prompt_.Message("The review database " + path_ + " can only be read." + kUnsaved, kTitle,
                        Buttons::OK, Icon::Exclamation);
    return std::move(*deck);
}

DeckState ReviewSaving::Reread(DeckState kept, Seconds now) {
    if (!saving_)
        return kept;
    auto deck = ReadDeck(*store_, dictionary_, now);
    if (!deck) {
        StopSaving(store_->LastError());
        return kept;
    }
    return std::move(*deck);
}

// A dictionary the database has never seen whose words fit a history of another file: the file
// was renamed, moved or copied (Save As), and the learner is offered its history. A history
// whose file is gone moves; one whose file is still there is copied, so that both go on.
void ReviewSaving::OfferHistory(const std::string& identity,
                                const std::vector<std::uint64_t>& hashes) {
    const auto dictionaries = store_->Dictionaries();
    if (!dictionaries || store_->ReadOnly())
        return;
    std::vector<std::uint64_t> sorted;
    sorted.reserve(hashes.size());
    for (std::uint64_t hash : hashes)
        if (hash != 0)
            sorted.push_back(hash);
    std::sort(sorted.begin(), sorted.end());
    const StoredDictionary* best = nullptr;
    int bestMatching = 0;
    for (const StoredDictionary& candidate : *dictionaries) {
        if (candidate.cards == 0 || candidate.identity == identity)
            continue;
        const auto matching = store_->CardsMatching(candidate.id, sorted);
        if (matching && *matching > bestMatching &&
            *matching >= kFittingShare * static_cast<double>(candidate.cards)) {
            best = &candidate;
            bestMatching = *matching;
        }
    }
    if (!best)
        return;
    std::error_code error;
    const bool stillThere = std::filesystem::exists(best->identity, error);
    const std::string how = stillThere ? "copied" : "renamed or moved";
    const Answer answer = prompt_.Message(
        "This dictionary has no review history yet, but the history of " + best->identity +
            " fits its words: " + std::to_string(bestMatching) + " of the " +
            std::to_string(best->cards) + " words rated there are here. The file may have been " +
            how + ".\n\nTake that history along for this dictionary?",
        kTitle, Buttons::YesNo, Icon::Question);
    // Either way the dictionary is known from now on, and the question is not asked again.
    const bool taken =
        answer == Answer::Yes && (stillThere ? store_->CopyHistory(best->id, identity)
                                             : store_->MoveHistory(best->id, identity));
    if (answer == Answer::Yes && !taken)
        prompt_.Message("The review history could not be taken along: " + store_->LastError() + ".",
                        kTitle, Buttons::OK, Icon::Exclamation);
}

bool ReviewSaving::Reopen() {
    store_.reset();
    ReviewStore* store = Store(true);
    const auto dictionary = store ? store->Dictionary(identity_) : std::nullopt;
    if (!dictionary) {
        StopSaving("the file was deleted or replaced by another program, and " +
                   (store ? store->LastError() : "the file now there " + openError_));
        return false;
    }
    dictionary_ = *dictionary;
    prompt_.Message("The review database " + path_ +
                        " was deleted or replaced by another program during the review. The "
                        "ratings go on into the database now at that place.",
                    kTitle, Buttons::OK, Icon::Information);
    return true;
}

std::optional<StoredCard> ReviewSaving::Fresh(const CardKey& key) {
    if (!saving_)
        return std::nullopt;
    const auto card = store_->Card(dictionary_, key);
    return card ? *card : std::nullopt;
}

SavedRating ReviewSaving::Rate(const CardKey& key, const std::optional<StoredCard>& shown,
                               Rating rating, Seconds now, const SchedulerOptions& options,
                               int answerMilliseconds) {
    for (int attempt = 0; saving_ && attempt < 2; ++attempt) {
        // A clock set back, or another program's clock ahead: the rating is not earlier.
        if (const auto fresh = Fresh(key))
            now = std::max(now, fresh->schedule.lastReview);
        if (auto saved = store_->Rate(dictionary_, key, rating, now, options, answerMilliseconds))
            return std::move(*saved);
        if (!store_->FileReplaced() || attempt > 0) {
            StopSaving(store_->LastError());
            break;
        }
        if (!Reopen())
            break;
    }
    SavedRating saved = RateCard(shown, key, rating, now, options, answerMilliseconds);
    if (saved.after.id == 0)
        saved.after.id = unsavedId_--;
    return saved;
}

bool ReviewSaving::Undo(const SavedRating& rating) {
    // A rating in the database is taken back there, or not at all.
    if (rating.after.id < 0 || !store_)
        return true;
    if (store_->Undo(dictionary_, rating))
        return true;
    prompt_.Message("The rating could not be taken back: " + store_->LastError() + ".", kTitle,
                    Buttons::OK, Icon::Exclamation);
    return false;
}

bool ReviewSaving::LeaveOut(const WordKey& word, bool suspend, std::int64_t day) {
    if (!saving_)
        return true;
    if (suspend ? store_->Suspend(dictionary_, word, true) : store_->Bury(dictionary_, word, day))
        return true;
    prompt_.Message(std::string(suspend ? "The word could not be suspended: "
                                        : "The word could not be left out today: ") +
                        store_->LastError() + ".",
                    kTitle, Buttons::OK, Icon::Exclamation);
    return false;
}

std::optional<bool> ReviewSaving::Suspended(const std::string& dictionaryPath,
                                            const WordKey& word) {
    std::error_code error;
    if (!store_ && !std::filesystem::exists(path_, error))
        return false;
    ReviewStore* store = Store(true);
    const auto dictionary =
        store ? store->FindDictionary(DictionaryIdentity(dictionaryPath)) : std::nullopt;
    if (!dictionary)
        return std::nullopt;
    const auto card = store->Card(*dictionary, {word, CardDirection::WritingToMeaning});
    if (!card)
        return std::nullopt;
    return *card && (*card)->suspended;
}

bool ReviewSaving::Suspend(const std::string& dictionaryPath, const WordKey& word, bool suspended) {
    ReviewStore* store = Store(false);
    if (!store)
        return false;
    const auto dictionary = store->Dictionary(DictionaryIdentity(dictionaryPath));
    if (dictionary && store->Suspend(*dictionary, word, suspended))
        return true;
    prompt_.Message("The review database " + path_ + " cannot be used: " + store->LastError() + ".",
                    kTitle, Buttons::OK, Icon::Exclamation);
    return false;
}

void ReviewSaving::AfterSave(const std::string& previousPath, const std::string& path,
                             std::vector<std::pair<WordKey, WordKey>> moves) {
    if (previousPath == path && moves.empty())
        return;
    pendingSaves_.push_back({previousPath, path, std::move(moves)});
    ApplySaves();
}

bool ReviewSaving::ApplySaves() {
    // No database yet: there is no history to copy or move.
    std::error_code error;
    if (!store_ && !std::filesystem::exists(path_, error))
        pendingSaves_.clear();
    if (pendingSaves_.empty())
        return true;
    ReviewStore* store = Store(true);
    if (!store || store->ReadOnly())
        return false;
    while (!pendingSaves_.empty()) {
        const PendingSave& save = pendingSaves_.front();
        const std::string identity = DictionaryIdentity(save.path);
        if (save.previousPath != save.path && !save.previousPath.empty()) {
            const auto from = store->FindDictionary(DictionaryIdentity(save.previousPath));
            if (!from || (*from != 0 && !store->CopyHistory(*from, identity)))
                return false;
        }
        if (!save.moves.empty()) {
            const auto dictionary = store->FindDictionary(identity);
            if (!dictionary || (*dictionary != 0 && !store->Rekey(*dictionary, save.moves)))
                return false;
        }
        pendingSaves_.erase(pendingSaves_.begin());
    }
    return true;
}

std::optional<ReviewSettings> ReviewSaving::ReadSettings() {
    ReviewStore* store = Store(true);
    return store ? store->Settings() : std::nullopt;
}

bool ReviewSaving::WriteSettings(const ReviewSettings& settings) {
    ReviewStore* store = Store(true);
    if (store && store->SaveSettings(settings))
        return true;
    prompt_.Message("The review choices could not be saved in " + path_ + ": " +
                        (store ? store->LastError() : "it cannot be opened") + ".",
                    kTitle, Buttons::OK, Icon::Exclamation);
    return false;
}

std::optional<std::pair<ReviewStatistics, ReviewSettings>>
ReviewSaving::Statistics(const std::string& dictionaryPath,
                         const std::vector<std::uint64_t>& hashes, Seconds now,
                         std::optional<CardDirection> direction) {
    ReviewStore* store = Store(false);
    if (!store)
        return std::nullopt;
    const auto dictionary = store->FindDictionary(DictionaryIdentity(dictionaryPath));
    const auto deck = dictionary ? ReadDeck(*store, *dictionary, now) : std::nullopt;
    const auto stats =
        deck ? ComputeStatistics(*store, *deck, hashes, now, direction) : std::nullopt;
    if (!stats) {
        prompt_.Message("The review database " + path_ + " cannot be used: " + store->LastError() +
                            ".",
                        kTitle, Buttons::OK, Icon::Exclamation);
        store_.reset();
        return std::nullopt;
    }
    return std::make_pair(*stats, deck->settings);
}

} // namespace glyphora

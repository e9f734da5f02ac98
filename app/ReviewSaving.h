// Where the window's review ratings go: the review database, opened when first needed, read
// afresh for every rating, opened again when another program deleted or replaced it; or, when
// it cannot be used, nowhere but the review's memory, said once.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Prompter.h"
#include "review/ReviewDeck.h"
#include "review/ReviewStatistics.h"

namespace glyphora {

class ReviewSaving {
public:
    /// `path` is where the database lies; empty until DatabasePathIs (the program picks its
    /// folders after the commands are made).
    ReviewSaving(Prompter& prompt, std::string path);

    void DatabasePathIs(const std::string& path);
    const std::string& DatabasePath() const { return path_; }

    /// The deck of the dictionary at `dictionaryPath` for a review starting at `now`, from the
    /// database if it can be used (then Saving() is true), else an empty one or the one the
    /// last review kept. `hashes` are the dictionary's rows: a dictionary without a history whose
    /// words another history fits is offered that history (a renamed, moved or copied file).
    /// `kept`: what the last review of this dictionary in this run left, for a database that
    /// cannot be used.
    review::DeckState StartReview(const std::string& dictionaryPath,
                                  const std::vector<std::uint64_t>& hashes, review::Seconds now,
                                  review::DeckState kept);
    /// The deck read afresh for the next review of the same run; `kept` when not saving.
    review::DeckState Reread(review::DeckState kept, review::Seconds now);
    bool Saving() const { return saving_; }

    /// The card as the database holds it now (nullopt: none, or not saving).
    std::optional<review::StoredCard> Fresh(const review::CardKey& key);
    /// A rating of the card shown: into the database, from the card as it stands there, when
    /// saving; else from `shown` (the review's own copy), with an id of the review's own for a
    /// new card. A clock behind the card's last rating rates at that rating's time.
    review::SavedRating Rate(const review::CardKey& key,
                             const std::optional<review::StoredCard>& shown, review::Rating rating,
                             review::Seconds now, const review::SchedulerOptions& options,
                             int answerMilliseconds);
    /// Takes a rating back; false (after saying why) when the database holds it and refuses.
    bool Undo(const review::SavedRating& rating);
    /// Buries the word for the review day `day`, or suspends it; false after saying why.
    bool LeaveOut(const review::WordKey& word, bool suspend, std::int64_t day);

    /// For the window's menu and the preferences: work on the database whether or not a review
    /// runs; nullopt or false (said, unless `quiet`) when it cannot be used.
    std::optional<bool> Suspended(const std::string& dictionaryPath, const review::WordKey& word);
    bool Suspend(const std::string& dictionaryPath, const review::WordKey& word, bool suspended);
    /// The dictionary was saved to `path` (before at `previousPath`): Save As copies the
    /// history to the new file, and the cards of the words whose key the save changed move with
    /// them. Nothing is said when the database cannot be used: the moves are tried again at the
    /// next save and the next review.
    void AfterSave(const std::string& previousPath, const std::string& path,
                   std::vector<std::pair<review::WordKey, review::WordKey>> moves);
    std::optional<review::ReviewSettings> ReadSettings();
    bool WriteSettings(const review::ReviewSettings& settings);
    /// The figures of a dictionary, for the statistics window; nullopt after saying why.
    std::optional<std::pair<review::ReviewStatistics, review::ReviewSettings>>
    Statistics(const std::string& dictionaryPath, const std::vector<std::uint64_t>& hashes,
               review::Seconds now, std::optional<review::CardDirection> direction);

private:
    review::ReviewStore* Store(bool quiet);
    void Unusable(const std::string& problem);
    void StopSaving(const std::string& reason);
    /// After a write refused because the file is not the one opened: opens the path again.
    bool Reopen();
    void OfferHistory(const std::string& identity, const std::vector<std::uint64_t>& hashes);
    /// Applies the moves of saves not yet applied; false when the database cannot take them.
    bool ApplySaves();

    Prompter& prompt_;
    std::string path_;
    std::unique_ptr<review::ReviewStore> store_;
    std::string openError_;
    std::string identity_; ///< of the dictionary reviewed
    std::int64_t dictionary_ = 0;
    bool saving_ = false;
    std::int64_t unsavedId_ = -1; ///< ids of the review's own, for cards the store never had
    /// Saves whose histories are still to be copied or moved, oldest first.
    struct PendingSave {
        std::string previousPath, path;
        std::vector<std::pair<review::WordKey, review::WordKey>> moves;
    };
    std::vector<PendingSave> pendingSaves_;
};

} // namespace glyphora

// The review store: every card's schedule and every rating, kept in a SQLite database of the
// user's own, apart from the dictionary files.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "review/CardScheduler.h"
#include "review/WordKey.h"

struct sqlite3;
struct sqlite3_stmt;

namespace glyphora::review {

/// A card of one dictionary: a word asked one way.
struct StoredCard {
    std::int64_t id = 0;
    CardKey key;
    CardSchedule schedule;
    Seconds introduced = 0;     ///< when it was first rated; 0 while never rated
    std::int64_t buriedDay = 0; ///< the review day it is left out of; 0 for none
    bool suspended = false;     ///< left out of every review until resumed

    bool operator==(const StoredCard&) const = default;
};

/// A card as a review reads it: everything but the texts of its key.
struct CardSummary {
    std::int64_t id = 0;
    std::uint64_t keyHash = 0; ///< StableKeyHash of its word
    CardDirection direction = CardDirection::WritingToMeaning;
    CardSchedule schedule;
    Seconds introduced = 0;
    std::int64_t buriedDay = 0;
    bool suspended = false;
};

/// One rating as it was given.
struct ReviewRecord {
    std::int64_t id = 0; ///< the rating's row
    std::int64_t card = 0;
    CardDirection direction = CardDirection::WritingToMeaning;
    Seconds at = 0;
    Rating rating = Rating::Good;
    CardState stateBefore = CardState::New;
    int elapsedDays = 0;
    int scheduledDays = 0;       ///< the interval the rating gave
    int answerMilliseconds = -1; ///< from the question to the rating; -1 when not measured
};

/// A rating as it went into the store: the card before it (nullopt when the word had no card)
/// and after it, and the rating's row. Enough to take the rating back exactly.
struct SavedRating {
    std::optional<StoredCard> before;
    StoredCard after;
    ReviewRecord review;
};

/// The rating of a card as it stands: pure scheduling, nothing saved. `before` is the card as
/// the store holds it (nullopt: never rated); ids are copied from it.
SavedRating RateCard(const std::optional<StoredCard>& before, const CardKey& key, Rating rating,
                     Seconds now, const SchedulerOptions& options, int answerMilliseconds = -1);

/// The learner's choices for reviews, kept in the review database.
struct ReviewSettings {
    int newWordsPerDay = 10;
    double desiredRetention = 0.9;
    bool hideGlyphs = false; ///< the glyphs too are hidden until the answer is shown
    int rolloverHour = kDefaultRolloverHour;
    int reviewsPerDay = 0; ///< cards in review shown a day; 0 for no limit
    std::optional<LearningSteps> learningSteps;
    bool loadBalance = true;
    bool writingToMeaning = true; ///< the directions a review asks
    bool meaningToWriting = false;

    bool operator==(const ReviewSettings&) const = default;
    /// The scheduler's options these choices make.
    SchedulerOptions Scheduler() const;
    /// The directions a review asks, writing to meaning first; never none.
    std::vector<CardDirection> Directions() const;
};

/// One dictionary's history in the store.
struct StoredDictionary {
    std::int64_t id = 0;
    std::string identity; ///< DictionaryIdentity of its file
    int cards = 0;        ///< cards that were rated at least once
};

/// The schema version this program writes; older databases are brought up to it on opening.
inline constexpr int kReviewSchemaVersion = 2;
/// PRAGMA application_id of a review database ("GlyR"): any other file is refused untouched.
inline constexpr std::int32_t kReviewApplicationId = 0x476c7952;

/// One connection to the database, in WAL mode; each change is one transaction that reads what
/// it changes afresh, so that two programs rating at once lose nothing. Every failing call
/// returns false or nullopt and leaves its reason in LastError().
class ReviewStore {
public:
    enum class Access {
        Write, ///< creates the database (and its folder) when missing
        Read,  ///< never creates anything: a missing database is Missing()
    };

    /// Opens the database at `path`. Returns nullptr with `error` set when it cannot be used at
    /// all (damaged, another program's database, of a newer schema, locked, not a regular file,
    /// an empty path; with Access::Read, missing). Another program's file is refused before a
    /// byte of it changes. A database that can only be read opens with ReadOnly() true.
    static std::unique_ptr<ReviewStore> Open(const std::string& path, std::string& error,
                                             Access access = Access::Write);
    /// Why Open with Access::Read refuses a path where nothing lies.
    static constexpr const char* kMissing = "there is no review database there";
    /// A database in memory, for a review whose ratings cannot be saved, and for tests.
    static std::unique_ptr<ReviewStore> OpenInMemory();

    ~ReviewStore();
    ReviewStore(const ReviewStore&) = delete;
    ReviewStore& operator=(const ReviewStore&) = delete;

    const std::string& Path() const { return path_; }
    bool ReadOnly() const { return readOnly_; }
    const std::string& LastError() const { return error_; }
    /// True once a write found that the file at Path() is no longer the one opened (deleted,
    /// or replaced by another file): the store then refuses to write; open the path afresh.
    bool FileReplaced() const { return replaced_; }

    /// The id of a dictionary file (DictionaryIdentity), added when it is new.
    std::optional<std::int64_t> Dictionary(const std::string& identity);
    /// The id of a dictionary file, or 0 when the store has none for it (nothing is added).
    std::optional<std::int64_t> FindDictionary(const std::string& identity);
    /// Every dictionary with a history, with the number of its rated cards.
    std::optional<std::vector<StoredDictionary>> Dictionaries();
    /// How many of a dictionary's rated cards have a word whose StableKeyHash is in `hashes`
    /// (sorted).
    std::optional<int> CardsMatching(std::int64_t dictionary,
                                     const std::vector<std::uint64_t>& sortedHashes);
    /// Copies a dictionary's cards and ratings to the dictionary `identity` (added when new;
    /// its own cards are kept where both have one). For Save As: both files go on with the
    /// history they had.
    bool CopyHistory(std::int64_t from, const std::string& identity);
    /// Gives a dictionary's history to the file `identity`, which must have none: for a file
    /// renamed or moved outside the program.
    bool MoveHistory(std::int64_t from, const std::string& identity);

    /// Every card of a dictionary, as a review reads them.
    std::optional<std::vector<CardSummary>> Cards(std::int64_t dictionary);
    /// The card of one word asked one way; a word never rated gives an empty result, not a
    /// failure.
    std::optional<std::optional<StoredCard>> Card(std::int64_t dictionary, const CardKey& key);

    /// Rates a card in one transaction: reads it as it stands, schedules the rating, saves the
    /// card and the rating. Refuses a rating earlier than the card's last one.
    std::optional<SavedRating> Rate(std::int64_t dictionary, const CardKey& key, Rating rating,
                                    Seconds now, const SchedulerOptions& options,
                                    int answerMilliseconds = -1);
    /// Takes a rating back in one transaction: the card is as it was before it, the rating's
    /// row is gone. Refused when the card was rated again since (by this or another program).
    bool Undo(std::int64_t dictionary, const SavedRating& rating);
    /// Leaves the cards of a word out of the review day `day` (0: puts them back).
    bool Bury(std::int64_t dictionary, const WordKey& word, std::int64_t day);
    /// Leaves the cards of a word out of every review until resumed (false: resumes them).
    bool Suspend(std::int64_t dictionary, const WordKey& word, bool suspended);
    /// Moves the cards of words saved with new keys, from the old key to the new, all in one
    /// transaction: words may trade keys. A move whose new key has a card that stays (or that
    /// an earlier move of the list took) is left out, and its card stays under the old key;
    /// each direction of a word moves on its own.
    bool Rekey(std::int64_t dictionary, const std::vector<std::pair<WordKey, WordKey>>& moves);

    /// The ratings given in [from, to), oldest first.
    std::optional<std::vector<ReviewRecord>> Reviews(std::int64_t dictionary, Seconds from,
                                                     Seconds to);

    std::optional<ReviewSettings> Settings();
    bool SaveSettings(const ReviewSettings& settings);

    /// For tests of a full disk: the database cannot grow beyond `pages` pages from now on.
    bool LimitSize(int pages);

private:
    ReviewStore(sqlite3* db, std::string path);
    bool Prepare(bool memory);
    bool SwitchToWal();
    bool Migrate();
    bool Exec(const char* sql);
    bool Fail();
    std::nullopt_t Failed();
    sqlite3_stmt* Statement(const char* sql);
    /// Before a write: the file at the path is still the one opened.
    bool StillOurFile();
    bool InWriteTransaction(const std::function<bool()>& work);
    std::optional<std::int64_t> SaveCard(std::int64_t dictionary, const StoredCard& card);
    std::optional<std::optional<StoredCard>> CardById(std::int64_t id);

    sqlite3* db_;
    std::string path_;
    bool readOnly_ = false;
    bool replaced_ = false;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    bool onDisk_ = false;
    std::string error_;
    std::vector<std::pair<const char*, sqlite3_stmt*>> statements_;
};

} // namespace glyphora::review

// The review store: every word's schedule and every rating, kept in a SQLite database of the
// user's own, apart from the dictionary files.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "review/CardScheduler.h"
#include "review/WordKey.h"

struct sqlite3;
struct sqlite3_stmt;

namespace glyphora::review {

/// A word that has been rated at least once, in one dictionary.
struct StoredCard {
    std::int64_t id = 0;
    WordKey key;
    CardSchedule schedule;
    Seconds introduced = 0; ///< when it was first rated
};

/// One rating as it was given.
struct ReviewRecord {
    std::int64_t card = 0;
    Seconds at = 0;
    Rating rating = Rating::Good;
    CardState stateBefore = CardState::New;
    int elapsedDays = 0;
    int scheduledDays = 0; ///< the interval the rating gave
};

/// The learner's choices for reviews, kept in the review database.
struct ReviewSettings {
    int newWordsPerDay = 10;
    double desiredRetention = 0.9;
    bool hideGlyphs = false; ///< the glyphs too are hidden until the answer is shown
};

/// The schema version this program writes; older databases are brought up to it on opening.
inline constexpr int kReviewSchemaVersion = 1;

/// One connection to the database, in WAL mode; each rating is one transaction. Every failing
/// call returns false or nullopt and leaves its reason in LastError().
class ReviewStore {
public:
    /// Opens the database at `path`, creating it (and its folder) when missing. Returns nullptr
    /// with `error` set when it cannot be used at all (damaged, not a database, of a newer
    /// schema, locked, not a regular file). A database that can only be read opens with
    /// ReadOnly() true.
    static std::unique_ptr<ReviewStore> Open(const std::string& path, std::string& error);
    /// A database in memory, for a review whose ratings cannot be saved, and for tests.
    static std::unique_ptr<ReviewStore> OpenInMemory();

    ~ReviewStore();
    ReviewStore(const ReviewStore&) = delete;
    ReviewStore& operator=(const ReviewStore&) = delete;

    const std::string& Path() const { return path_; }
    bool ReadOnly() const { return readOnly_; }
    const std::string& LastError() const { return error_; }

    /// The id of a dictionary file (DictionaryIdentity), added when it is new.
    std::optional<std::int64_t> Dictionary(const std::string& identity);
    /// Every card of a dictionary.
    std::optional<std::vector<StoredCard>> Cards(std::int64_t dictionary);
    /// The card of one word; a word never rated gives an empty result, not a failure.
    std::optional<std::optional<StoredCard>> Card(std::int64_t dictionary, const WordKey& key);
    /// Saves the word's schedule after a rating together with the rating, in one transaction.
    /// Returns the card's id.
    std::optional<std::int64_t> Record(std::int64_t dictionary, const WordKey& key,
                                       const CardSchedule& after, Seconds introduced,
                                       const ReviewRecord& review);
    /// Moves a word's history to its new key after the word was edited. Nothing happens when
    /// the old key has no card or the new key already has one.
    bool Rekey(std::int64_t dictionary, const WordKey& from, const WordKey& to);
    /// The ratings given in [from, to), oldest first.
    std::optional<std::vector<ReviewRecord>> Reviews(std::int64_t dictionary, Seconds from,
                                                     Seconds to);
    /// The number of cards first rated in [from, to).
    std::optional<int> IntroducedBetween(std::int64_t dictionary, Seconds from, Seconds to);

    std::optional<ReviewSettings> Settings();
    bool SaveSettings(const ReviewSettings& settings);

    /// For tests of a full disk: the database cannot grow beyond `pages` pages from now on.
    bool LimitSize(int pages);

private:
    ReviewStore(sqlite3* db, std::string path);
    bool Prepare();
    bool Migrate(int version);
    bool Exec(const char* sql);
    bool Fail();
    std::nullopt_t Failed();
    sqlite3_stmt* Statement(const char* sql);

    sqlite3* db_;
    std::string path_;
    bool readOnly_ = false;
    std::string error_;
    std::vector<std::pair<const char*, sqlite3_stmt*>> statements_;
};

} // namespace glyphora::review

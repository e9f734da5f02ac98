// The review store: what it keeps comes back byte for byte; every rating reads its card afresh
// and can be taken back; another program's file is refused untouched; and every way a database
// can fail gives a reason and damages nothing.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "review/ReviewStore.h"
#include "tests/core/TempFolder.h"
#include "tests/review/AsOrdinaryUser.h"

using namespace glyphora::review;
using glyphora::testing::TempFolder;

namespace {

// The database as another program sees it.
class RawDatabase {
public:
    explicit RawDatabase(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
    ~RawDatabase() { sqlite3_close(db_); }
    std::string Text(const char* sql) {
        sqlite3_stmt* s = nullptr;
        std::string out;
        if (sqlite3_prepare_v2(db_, sql, -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW && sqlite3_column_text(s, 0))
            out = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        sqlite3_finalize(s);
        return out;
    }
    int Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

private:
    sqlite3* db_ = nullptr;
};

const WordKey kGood{"F35", "nfr", "good"};
const WordKey kBread{"X1", "t", "bread"};

SchedulerOptions Options() {
    SchedulerOptions options;
    options.loadBalance = false;
    return options;
}

class ReviewStoreTest : public ::testing::Test {
protected:
    std::unique_ptr<ReviewStore> OpenStore() {
        std::string error;
        auto store = ReviewStore::Open(path, error);
        EXPECT_TRUE(store) << error;
        return store;
    }
    // Opening must fail with a reason naming the fault, and leave the file as it was.
    void ExpectRefused(const std::string& reason,
                       ReviewStore::Access access = ReviewStore::Access::Write) {
        const bool existed = std::filesystem::is_regular_file(path);
        const std::string before = existed ? TempFolder::Read(path) : "";
        std::string error;
        EXPECT_FALSE(ReviewStore::Open(path, error, access));
        EXPECT_NE(error.find(reason), std::string::npos) << error;
        if (existed) {
            EXPECT_EQ(TempFolder::Read(path), before);
        }
        EXPECT_FALSE(std::filesystem::exists(path + "-wal"));
    }
    std::optional<SavedRating> RateAt(ReviewStore& store, std::int64_t d, const WordKey& word,
                                      Rating rating, Seconds at,
                                      CardDirection direction = CardDirection::WritingToMeaning) {
        return store.Rate(d, {word, direction}, rating, at, Options(), 4200);
    }

    TempFolder folder;
    std::string path = folder.Path("user/Glyphora/reviews.sqlite3");
    const Seconds now = 1767261600;
};

TEST_F(ReviewStoreTest, ANewDatabaseIsMadeInWalModeMarkedAsOurs) {
    {
        auto store = OpenStore();
        ASSERT_TRUE(store);
        EXPECT_FALSE(store->ReadOnly());
        EXPECT_EQ(store->FindDictionary("/d/Words.gld"), 0) << "looking adds nothing";
        EXPECT_EQ(store->Dictionary("/d/Words.gld"), 1);
    }
    RawDatabase raw(path);
    EXPECT_EQ(raw.Text("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(raw.Text("PRAGMA user_version"), std::to_string(kReviewSchemaVersion));
    EXPECT_EQ(raw.Text("PRAGMA application_id"), std::to_string(kReviewApplicationId));
    EXPECT_EQ(raw.Text("PRAGMA integrity_check"), "ok");
    auto again = OpenStore();
    EXPECT_EQ(again->FindDictionary("/d/Words.gld"), 1);
}

TEST_F(ReviewStoreTest, CardsAndRatingsComeBackExactly) {
    auto store = OpenStore();
    const auto d = *store->Dictionary("/d/Words.gld");
    std::string every;
    for (int byte = 0; byte < 256; ++byte)
        every += static_cast<char>(byte);
    const WordKey odd{"A1 G17", every, std::string("with\0nul", 8)};
    ASSERT_TRUE(RateAt(*store, d, odd, Rating::Good, now));
    ASSERT_TRUE(RateAt(*store, d, kGood, Rating::Good, now));
    const auto second = RateAt(*store, d, kGood, Rating::Easy, now + 3 * kSecondsPerDay);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->before->schedule.reps, 1) << "the card as it stood";
    EXPECT_EQ(second->after.schedule.reps, 2);
    EXPECT_EQ(second->after.introduced, now) << "when it was begun stays";
    EXPECT_EQ(second->review.elapsedDays, 3);

    const auto found = store->Card(d, {odd, CardDirection::WritingToMeaning});
    ASSERT_TRUE(found && *found);
    EXPECT_EQ((*found)->key.word, odd);
    EXPECT_EQ((*found)->schedule.scheduledDays, 3);
    EXPECT_FALSE(*store->Card(d, {odd, CardDirection::MeaningToWriting})) << "a card per direction";
    EXPECT_FALSE(*store->Card(d, {kBread, CardDirection::WritingToMeaning}));

    const auto cards = store->Cards(d);
    ASSERT_EQ(cards->size(), 2u);
    EXPECT_EQ((*cards)[0].keyHash, StableKeyHash(odd));
    EXPECT_EQ((*cards)[1].schedule, second->after.schedule);

    const auto reviews = store->Reviews(d, now, now + 4 * kSecondsPerDay);
    ASSERT_EQ(reviews->size(), 3u);
    EXPECT_EQ((*reviews)[2].id, second->review.id);
    EXPECT_EQ((*reviews)[2].rating, Rating::Easy);
    EXPECT_EQ((*reviews)[2].answerMilliseconds, 4200);
    EXPECT_EQ(store->Reviews(d, now + 1, now + 99)->size(), 0u) << "[from, to)";
}

TEST_F(ReviewStoreTest, EachDictionaryHasItsOwnCards) {
    auto store = OpenStore();
    const auto a = *store->Dictionary("/d/a.gld");
    const auto b = *store->Dictionary("/d/b.gld");
    EXPECT_NE(a, b);
    RateAt(*store, a, kGood, Rating::Good, now);
    EXPECT_EQ(store->Cards(a)->size(), 1u);
    EXPECT_TRUE(store->Cards(b)->empty());
    EXPECT_TRUE(store->Reviews(b, 0, now + 1)->empty());
}

// Two programs on one database: each rating builds on the card as the other left it.
TEST_F(ReviewStoreTest, EveryRatingReadsItsCardAfresh) {
    auto first = OpenStore();
    auto second = OpenStore();
    const auto d = *first->Dictionary("/d/Words.gld");
    ASSERT_TRUE(RateAt(*first, d, kGood, Rating::Good, now));
    const auto later = RateAt(*second, d, kGood, Rating::Good, now + 3 * kSecondsPerDay);
    ASSERT_TRUE(later);
    EXPECT_EQ(later->after.schedule.reps, 2);
    EXPECT_EQ(later->review.stateBefore, CardState::Review);
}

TEST_F(ReviewStoreTest, ARatingEarlierThanTheLastOneIsRefused) {
    auto store = OpenStore();
    const auto d = *store->Dictionary("/d/Words.gld");
    ASSERT_TRUE(RateAt(*store, d, kGood, Rating::Good, now));
    EXPECT_FALSE(RateAt(*store, d, kGood, Rating::Good, now - 60));
    EXPECT_NE(store->LastError().find("later than this rating"), std::string::npos)
        << store->LastError();
    EXPECT_EQ((*store->Card(d, {kGood, CardDirection::WritingToMeaning}))->schedule.lastReview,
              now);
    EXPECT_EQ(store->Reviews(d, 0, now + 1)->size(), 1u);
    EXPECT_TRUE(RateAt(*store, d, kGood, Rating::Good, now)) << "the same second is no earlier";
}

TEST_F(ReviewStoreTest, UndoPutsTheCardBackExactlyAndForgetsTheRating) {
    auto store = OpenStore();
    const auto d = *store->Dictionary("/d/Words.gld");
    const auto first = RateAt(*store, d, kGood, Rating::Good, now);
    const auto second = RateAt(*store, d, kGood, Rating::Again, now + 3 * kSecondsPerDay);
    ASSERT_TRUE(first && second);

    ASSERT_TRUE(store->Undo(d, *second)) << store->LastError();
    const auto card = *store->Card(d, {kGood, CardDirection::WritingToMeaning});
    ASSERT_TRUE(card);
    EXPECT_EQ(*card, first->after);
    EXPECT_EQ(store->Reviews(d, 0, now + 9 * kSecondsPerDay)->size(), 1u);
    EXPECT_FALSE(store->Undo(d, *second)) << "taken back once";

    // The first rating made the card: taking it back leaves none.
    ASSERT_TRUE(store->Undo(d, *first)) << store->LastError();
    EXPECT_FALSE(*store->Card(d, {kGood, CardDirection::WritingToMeaning}));
    EXPECT_TRUE(store->Reviews(d, 0, now + 9 * kSecondsPerDay)->empty());
    RawDatabase raw(path);
    EXPECT_EQ(raw.Text("PRAGMA foreign_key_check"), "");
}

TEST_F(ReviewStoreTest, UndoIsRefusedOnceAnotherProgramRatedTheCard) {
    auto store = OpenStore();
    auto other = OpenStore();
    const auto d = *store->Dictionary("/d/Words.gld");
    const auto mine = RateAt(*store, d, kGood, Rating::Good, now);
    ASSERT_TRUE(RateAt(*other, d, kGood, Rating::Hard, now + 100));
    EXPECT_FALSE(store->Undo(d, *mine));
    EXPECT_NE(store->LastError().find("rated again since"), std::string::npos);
    EXPECT_EQ((*store->Card(d, {kGood, CardDirection::WritingToMeaning}))->schedule.reps, 2);
}

TEST_F(ReviewStoreTest, BuryAndSuspendMarkBothDirectionsOfAWord) {
    auto store = OpenStore();
    const auto d = *store->Dictionary("/d/Words.gld");
    RateAt(*store, d, kGood, Rating::Good, now);
    ASSERT_TRUE(store->Bury(d, kGood, 20455));
    ASSERT_TRUE(store->Suspend(d, kBread, true));
    const auto summaries = *store->Cards(d);
    ASSERT_EQ(summaries.size(), 4u) << "a card for each direction, rated or not";
    for (CardDirection direction : kBothDirections) {
        const auto good = *store->Card(d, {kGood, direction});
        const auto bread = *store->Card(d, {kBread, direction});
        ASSERT_TRUE(good && bread);
        EXPECT_EQ(good->buriedDay, 20455);
        EXPECT_TRUE(bread->suspended);
        EXPECT_EQ(bread->schedule.state, CardState::New);
    }
    EXPECT_EQ((*store->Card(d, {kGood, CardDirection::WritingToMeaning}))->schedule.reps, 1)
        << "the history stays";
    // A suspended word resumes; a rating keeps a bury and a suspension.
    ASSERT_TRUE(store->Suspend(d, kBread, false));
    EXPECT_FALSE((*store->Card(d, {kBread, CardDirection::MeaningToWriting}))->suspended);
    const auto rated = RateAt(*store, d, kGood, Rating::Good, now + 3 * kSecondsPerDay);
    EXPECT_EQ(rated->after.buriedDay, 20455);
    ASSERT_TRUE(store->Undo(d, *rated));
    EXPECT_EQ((*store->Card(d, {kGood, CardDirection::WritingToMeaning}))->buriedDay, 20455);
}

TEST_F(ReviewStoreTest, WordsSavedWithNewKeysTakeTheirCardsAlong) {
    auto store = OpenStore();
    const auto d = *store->Dictionary("/d/Words.gld");
    const WordKey edited{"F35", "nfr", "good, beautiful"};
    RateAt(*store, d, kGood, Rating::Good, now);
    RateAt(*store, d, kGood, Rating::Easy, now, CardDirection::MeaningToWriting);
    RateAt(*store, d, kBread, Rating::Hard, now);

    ASSERT_TRUE(store->Rekey(d, {{kGood, edited}}));
    EXPECT_FALSE(*store->Card(d, {kGood, CardDirection::WritingToMeaning}));
    for (CardDirection direction : kBothDirections)
        EXPECT_TRUE(*store->Card(d, {edited, direction}));
    const auto cards = *store->Cards(d);
    EXPECT_EQ(cards[0].keyHash, StableKeyHash(edited)) << "the hash follows the key";

    // Two words that trade their texts trade their histories.
    ASSERT_TRUE(store->Rekey(d, {{edited, kBread}, {kBread, edited}}));
    EXPECT_EQ((*store->Card(d, {kBread, CardDirection::WritingToMeaning}))->schedule.scheduledDays,
              3);
    EXPECT_EQ((*store->Card(d, {edited, CardDirection::WritingToMeaning}))->schedule.scheduledDays,
              1);
    EXPECT_TRUE(*store->Card(d, {kBread, CardDirection::MeaningToWriting}));
    EXPECT_FALSE(*store->Card(d, {edited, CardDirection::MeaningToWriting}));
    EXPECT_EQ(store->Cards(d)->size(), 3u);
}

// A move whose new key has a card that stays is left out; so is a second move to one key, and
// each direction counts on its own.
TEST_F(ReviewStoreTest, AMoveOntoAHistoryThatStaysIsLeftOut) {
    auto store = OpenStore();
    const auto d = *store->Dictionary("/d/Words.gld");
    const WordKey owl{"G17", "mwt", "owl"}, sun{"N5", "ra", "sun"};
    RateAt(*store, d, kGood, Rating::Good, now);
    RateAt(*store, d, kGood, Rating::Good, now, CardDirection::MeaningToWriting);
    RateAt(*store, d, kBread, Rating::Hard, now);
    RateAt(*store, d, owl, Rating::Easy, now);
    // good -> bread (bread stays: its writing card is in the way, its meaning card is free);
    // owl -> sun and bread -> sun: the first takes sun.
    ASSERT_TRUE(store->Rekey(d, {{kGood, kBread}, {owl, sun}, {kBread, sun}}));
    EXPECT_EQ((*store->Card(d, {kGood, CardDirection::WritingToMeaning}))->schedule.scheduledDays,
              3)
        << "kept where it was";
    EXPECT_TRUE(*store->Card(d, {kBread, CardDirection::MeaningToWriting})) << "moved";
    EXPECT_FALSE(*store->Card(d, {kGood, CardDirection::MeaningToWriting}));
    EXPECT_EQ((*store->Card(d, {sun, CardDirection::WritingToMeaning}))->schedule.scheduledDays,
              16);
    EXPECT_EQ((*store->Card(d, {kBread, CardDirection::WritingToMeaning}))->schedule.scheduledDays,
              1);
    EXPECT_TRUE(store->Rekey(d, {{WordKey{"never", "rated", "word"}, kGood}}));
    EXPECT_EQ(store->Cards(d)->size(), 4u) << "good, bread and its meaning card, sun";
    RawDatabase raw(path);
    EXPECT_EQ(raw.Text("SELECT count(*) FROM cards WHERE gardiner LIKE X'01' || '%'"), "0");
}

TEST_F(ReviewStoreTest, AHistoryIsCopiedForSaveAsAndMovedForARename) {
    auto store = OpenStore();
    const auto a = *store->Dictionary("/d/a.gld");
    RateAt(*store, a, kGood, Rating::Good, now);
    RateAt(*store, a, kGood, Rating::Good, now + 3 * kSecondsPerDay);
    RateAt(*store, a, kBread, Rating::Again, now);

    ASSERT_TRUE(store->CopyHistory(a, "/d/b.gld")) << store->LastError();
    const auto b = *store->FindDictionary("/d/b.gld");
    ASSERT_NE(b, 0);
    EXPECT_EQ(store->Cards(b)->size(), 2u);
    EXPECT_EQ(store->Reviews(b, 0, now + 9 * kSecondsPerDay)->size(), 3u);
    EXPECT_EQ((*store->Card(b, {kGood, CardDirection::WritingToMeaning}))->schedule.reps, 2);
    EXPECT_EQ(store->Cards(a)->size(), 2u) << "the first file keeps its own";
    // The two go on apart.
    RateAt(*store, b, kBread, Rating::Good, now + 60);
    EXPECT_EQ((*store->Card(a, {kBread, CardDirection::WritingToMeaning}))->schedule.reps, 1);

    ASSERT_TRUE(store->MoveHistory(a, "/e/renamed.gld"));
    EXPECT_EQ(store->FindDictionary("/d/a.gld"), 0);
    EXPECT_EQ(store->FindDictionary("/e/renamed.gld"), a);
    EXPECT_FALSE(store->MoveHistory(b, "/e/renamed.gld")) << "it has a history of its own";

    const std::vector<std::uint64_t> hashes{StableKeyHash(kGood)};
    EXPECT_EQ(store->CardsMatching(a, hashes), 1);
    const auto all = *store->Dictionaries();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].identity, "/e/renamed.gld");
    EXPECT_EQ(all[0].cards, 2);
}

TEST_F(ReviewStoreTest, SettingsKeepTheirDefaultsUntilSaved) {
    auto store = OpenStore();
    EXPECT_EQ(*store->Settings(), ReviewSettings{});
    ReviewSettings chosen;
    chosen.newWordsPerDay = 25;
    chosen.desiredRetention = 0.85;
    chosen.rolloverHour = 0;
    chosen.reviewsPerDay = 150;
    chosen.learningSteps = LearningSteps{1, 10};
    chosen.loadBalance = false;
    chosen.meaningToWriting = true;
    ASSERT_TRUE(store->SaveSettings(chosen));
    store.reset();
    store = OpenStore();
    EXPECT_EQ(*store->Settings(), chosen);
    store.reset();
    // Values another program wrote badly fall back to the defaults.
    {
        RawDatabase raw(path);
        raw.Exec("UPDATE settings SET value = '12x' WHERE name = 'new_words_per_day'");
        raw.Exec("UPDATE settings SET value = '1.5' WHERE name = 'desired_retention'");
        raw.Exec("UPDATE settings SET value = '24' WHERE name = 'rollover_hour'");
        raw.Exec("UPDATE settings SET value = '1 x' WHERE name = 'learning_steps'");
    }
    store = OpenStore();
    const ReviewSettings read = *store->Settings();
    EXPECT_EQ(read.newWordsPerDay, 10);
    EXPECT_DOUBLE_EQ(read.desiredRetention, 0.9);
    EXPECT_EQ(read.rolloverHour, 4);
    EXPECT_FALSE(read.learningSteps);
    EXPECT_EQ(read.reviewsPerDay, 150);
}

// A database of the first version, as the program wrote it before: its history comes along
// as writing-to-meaning cards.
TEST_F(ReviewStoreTest, ADatabaseOfTheFirstVersionIsBroughtUpToDate) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    {
        RawDatabase raw(path);
        raw.Exec(
            "CREATE TABLE dictionaries (id INTEGER PRIMARY KEY, path BLOB NOT NULL UNIQUE);"
            "CREATE TABLE cards (id INTEGER PRIMARY KEY, dictionary INTEGER NOT NULL REFERENCES "
            "dictionaries (id), gardiner BLOB NOT NULL, transliteration BLOB NOT NULL, meaning "
            "BLOB NOT NULL, state INTEGER NOT NULL, stability REAL NOT NULL, difficulty REAL NOT "
            "NULL, due INTEGER NOT NULL, last_review INTEGER NOT NULL, scheduled_days INTEGER NOT "
            "NULL, reps INTEGER NOT NULL, lapses INTEGER NOT NULL, introduced INTEGER NOT NULL, "
            "UNIQUE (dictionary, gardiner, transliteration, meaning));"
            "CREATE TABLE reviews (id INTEGER PRIMARY KEY, card INTEGER NOT NULL REFERENCES cards "
            "(id), dictionary INTEGER NOT NULL, at INTEGER NOT NULL, rating INTEGER NOT NULL, "
            "state_before INTEGER NOT NULL, elapsed_days INTEGER NOT NULL, scheduled_days "
            "INTEGER NOT NULL);"
            "CREATE TABLE settings (name TEXT PRIMARY KEY, value TEXT NOT NULL);"
            "INSERT INTO dictionaries VALUES (1, '/d/Words.gld');"
            "INSERT INTO cards VALUES (7, 1, CAST('F35' AS BLOB), CAST('nfr' AS BLOB), "
            "CAST('good' AS BLOB), 2, 3.173, 5.28, 1767500000, "
            "1767261600, 3, 1, 0, 1767261600);"
            "INSERT INTO reviews VALUES (1, 7, 1, 1767261600, 3, 0, 0, 3);"
            "INSERT INTO settings VALUES ('new_words_per_day', '7');"
            "PRAGMA user_version = 1;");
    }
    auto store = OpenStore();
    ASSERT_TRUE(store);
    const auto card = *store->Card(1, {kGood, CardDirection::WritingToMeaning});
    ASSERT_TRUE(card);
    EXPECT_EQ(card->id, 7);
    EXPECT_EQ(card->schedule.scheduledDays, 3);
    EXPECT_EQ((*store->Cards(1))[0].keyHash, StableKeyHash(kGood));
    EXPECT_EQ(store->Reviews(1, 0, now + 1)->front().answerMilliseconds, -1);
    EXPECT_EQ(store->Settings()->newWordsPerDay, 7);
    ASSERT_TRUE(RateAt(*store, 1, kGood, Rating::Good, now + 3 * kSecondsPerDay));
    store.reset();
    RawDatabase raw(path);
    EXPECT_EQ(raw.Text("PRAGMA application_id"), std::to_string(kReviewApplicationId));
    EXPECT_EQ(raw.Text("PRAGMA foreign_key_check"), "");
    EXPECT_EQ(raw.Text("PRAGMA integrity_check"), "ok");
}

// Six programs opening a database that does not exist yet, at the same moment.
TEST_F(ReviewStoreTest, ProgramsCreatingTheDatabaseAtOnceSetItUpOnce) {
    std::vector<pid_t> children;
    for (int i = 0; i < 6; ++i) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::string error;
            auto store = ReviewStore::Open(path, error);
            if (!store) {
                std::fprintf(stderr, "open: %s\n", error.c_str());
                _exit(1);
            }
            const auto d = store->Dictionary("/d/Words.gld");
            const bool rated = d && store->Rate(*d, {kGood, CardDirection::WritingToMeaning},
                                                Rating::Good, now, Options());
            if (!rated)
                std::fprintf(stderr, "rate: %s\n", store->LastError().c_str());
            _exit(rated ? 0 : 2);
        }
        children.push_back(child);
    }
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    auto store = OpenStore();
    EXPECT_EQ(store->Reviews(1, 0, now + 1)->size(), 6u);
    EXPECT_EQ((*store->Card(1, {kGood, CardDirection::WritingToMeaning}))->schedule.reps, 6);
}

TEST_F(ReviewStoreTest, AnotherProgramsDatabaseIsRefusedUntouched) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    {
        RawDatabase raw(path);
        raw.Exec("CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('mine')");
    }
    ExpectRefused("another program's database");
    EXPECT_EQ(RawDatabase(path).Text("PRAGMA journal_mode"), "delete");
    // The same when it marks itself with an application id of its own, or names a table as
    // ours does.
    RawDatabase(path).Exec("PRAGMA application_id = 1234");
    ExpectRefused("another program's database");
    std::filesystem::remove(path);
    RawDatabase(path).Exec(
        "CREATE TABLE settings (name TEXT, value TEXT); PRAGMA user_version = 1");
    ExpectRefused("another program's database");
}

TEST_F(ReviewStoreTest, FilesThatCannotBeTheDatabaseAreRefusedAndKept) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    TempFolder::Write(path, std::string(4096, 'x') + "my notes, not a database");
    ExpectRefused("damaged or is not a review database");
    std::filesystem::remove(path);
    std::filesystem::create_directories(path);
    ExpectRefused("not a regular file");
    std::string error;
    EXPECT_FALSE(ReviewStore::Open("", error));
    EXPECT_EQ(error, "no file was named");
}

TEST_F(ReviewStoreTest, ReadingNeverCreatesTheDatabaseNorItsFolder) {
    ExpectRefused(ReviewStore::kMissing, ReviewStore::Access::Read);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(path).parent_path()));
    OpenStore().reset();
    std::string error;
    EXPECT_TRUE(ReviewStore::Open(path, error, ReviewStore::Access::Read)) << error;
}

TEST_F(ReviewStoreTest, ADatabaseOfANewerVersionIsRefusedAndKept) {
    OpenStore().reset();
    RawDatabase(path).Exec("PRAGMA user_version = 99");
    ExpectRefused("newer version");
}

// Deleted, or replaced by a copy, while a review holds it open: the rating does not go into
// the file nobody will read again.
TEST_F(ReviewStoreTest, ADatabaseDeletedOrReplacedWhileOpenTakesNoRating) {
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "replaced" : "deleted");
        std::filesystem::remove_all(std::filesystem::path(path).parent_path());
        auto store = OpenStore();
        const auto d = *store->Dictionary("/d/Words.gld");
        ASSERT_TRUE(RateAt(*store, d, kGood, Rating::Good, now));
        if (replace) {
            RawDatabase(path).Exec("PRAGMA wal_checkpoint(TRUNCATE)");
            std::filesystem::copy_file(path, path + ".copy");
            std::filesystem::rename(path + ".copy", path);
        } else {
            std::filesystem::remove(path);
        }
        EXPECT_FALSE(RateAt(*store, d, kBread, Rating::Good, now + 60));
        EXPECT_TRUE(store->FileReplaced());
        EXPECT_NE(store->LastError().find("deleted or replaced"), std::string::npos);
        store.reset();
        if (replace) {
            auto reopened = OpenStore();
            EXPECT_EQ(reopened->Cards(d)->size(), 1u);
        }
    }
}

TEST_F(ReviewStoreTest, ADamagedPageIsReportedWhenRead) {
    {
        auto store = OpenStore();
        const auto d = *store->Dictionary("/d/Words.gld");
        for (int i = 0; i < 400; ++i)
            RateAt(*store, d, {"A" + std::to_string(i), "t", std::string(200, 'm')}, Rating::Good,
                   now);
    }
    RawDatabase(path).Exec("PRAGMA wal_checkpoint(TRUNCATE)");
    std::string bytes = TempFolder::Read(path);
    ASSERT_GT(bytes.size(), 40000u);
    for (std::size_t i = 8192; i < 40000; ++i)
        bytes[i] = static_cast<char>(i * 7);
    TempFolder::Write(path, bytes);
    std::string error;
    auto store = ReviewStore::Open(path, error);
    if (store) {
        const auto d = store->FindDictionary("/d/Words.gld");
        EXPECT_FALSE(d && store->Cards(*d));
        error = store->LastError();
    }
    EXPECT_NE(error.find("damaged"), std::string::npos) << error;
}

TEST_F(ReviewStoreTest, ALockedDatabaseRefusesTheRatingAndTakesTheNextOne) {
    auto store = OpenStore();
    const auto d = *store->Dictionary("/d/Words.gld");
    {
        RawDatabase other(path);
        ASSERT_EQ(other.Exec("BEGIN EXCLUSIVE"), SQLITE_OK);
        const auto started = std::chrono::steady_clock::now();
        EXPECT_FALSE(RateAt(*store, d, kGood, Rating::Good, now));
        EXPECT_NE(store->LastError().find("locked"), std::string::npos) << store->LastError();
        EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(1500))
            << "it waits a little for the other program";
        other.Exec("ROLLBACK");
    }
    EXPECT_TRUE(RateAt(*store, d, kGood, Rating::Good, now));
    EXPECT_EQ(store->Reviews(d, 0, now + 1)->size(), 1u);
}

TEST_F(ReviewStoreTest, AFullDiskLosesOnlyTheRatingThatDidNotFit) {
    auto store = OpenStore();
    const auto d = *store->Dictionary("/d/Words.gld");
    ASSERT_TRUE(store->LimitSize(12));
    int saved = 0;
    bool full = false;
    for (int i = 0; i < 2000 && !full; ++i) {
        if (RateAt(*store, d, {"A" + std::to_string(i), "t", std::string(300, 'm')}, Rating::Good,
                   now))
            ++saved;
        else
            full = true;
    }
    ASSERT_TRUE(full);
    EXPECT_EQ(store->LastError(), "the disk is full");
    store.reset();
    RawDatabase raw(path);
    EXPECT_EQ(raw.Text("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(raw.Text("SELECT count(*) FROM reviews"), std::to_string(saved));
    EXPECT_EQ(raw.Text("SELECT count(*) FROM cards"), std::to_string(saved));
}

// Root writes wherever it likes, so the read-only case runs as an ordinary user when the
// tests run as root.
TEST_F(ReviewStoreTest, AReadOnlyDatabaseIsReadButTakesNoRating) {
    {
        auto store = OpenStore();
        const auto d = *store->Dictionary("/d/Words.gld");
        RateAt(*store, d, kGood, Rating::Good, now);
    }
    RawDatabase(path).Exec("PRAGMA journal_mode = DELETE");
    const std::string before = TempFolder::Read(path);
    std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
    for (auto dir = std::filesystem::path(path).parent_path(); dir != folder.path();
         dir = dir.parent_path())
        std::filesystem::permissions(dir, std::filesystem::perms::all);
    std::filesystem::permissions(folder.path(), std::filesystem::perms::all);

    const int status = glyphora::testing::AsOrdinaryUser([&] {
        std::string error;
        auto store = ReviewStore::Open(path, error);
        if (!store)
            return 11;
        if (!store->ReadOnly())
            return 12;
        const auto d = store->FindDictionary("/d/Words.gld");
        if (!d || !store->Cards(*d) || store->Cards(*d)->size() != 1)
            return 13;
        if (store->Rate(*d, {kBread, CardDirection::WritingToMeaning}, Rating::Good, now,
                        Options()))
            return 14;
        if (store->LastError().find("read-only") == std::string::npos)
            return 15;
        return 0;
    });
    EXPECT_EQ(status, 0) << "11 open, 12 not read-only, 13 cards, 14 rating saved, 15 reason";
    EXPECT_EQ(TempFolder::Read(path), before);
}

} // namespace

// The review store: what it keeps comes back byte for byte, and every way a database can fail
// gives a reason and damages nothing.
#include <gtest/gtest.h>
#include <sqlite3.h>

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

CardSchedule Scheduled(int days, Seconds now) {
    CardSchedule s;
    s.state = CardState::Review;
    s.memory = {days * 1.5, 4.25};
    s.due = now + days * kSecondsPerDay;
    s.lastReview = now;
    s.scheduledDays = days;
    s.reps = 3;
    s.lapses = 1;
    return s;
}

ReviewRecord Rating(Seconds at, Rating rating = Rating::Good) {
    return {0, at, rating, CardState::Review, 4, 9};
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
    void ExpectRefused(const std::string& reason) {
        const std::string before =
            std::filesystem::is_regular_file(path) ? TempFolder::Read(path) : "";
        std::string error;
        EXPECT_FALSE(ReviewStore::Open(path, error));
        EXPECT_NE(error.find(reason), std::string::npos) << error;
        if (std::filesystem::is_regular_file(path)) {
            EXPECT_EQ(TempFolder::Read(path), before);
        }
    }

    TempFolder folder;
    std::string path = folder.Path("user/Glyphora/reviews.sqlite3");
    const Seconds now = 1767261600;
};

TEST_F(ReviewStoreTest, ANewDatabaseIsMadeInWalModeWithTheCurrentSchema) {
    {
        auto store = OpenStore();
        ASSERT_TRUE(store);
        EXPECT_FALSE(store->ReadOnly());
        EXPECT_TRUE(store->Dictionary("/d/Words.gld"));
    }
    RawDatabase raw(path);
    EXPECT_EQ(raw.Text("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(raw.Text("PRAGMA user_version"), std::to_string(kReviewSchemaVersion));
    EXPECT_EQ(raw.Text("PRAGMA integrity_check"), "ok");
    // Reopening keeps what was there.
    auto again = OpenStore();
    EXPECT_EQ(again->Dictionary("/d/Words.gld"), 1);
}

TEST_F(ReviewStoreTest, CardsAndRatingsComeBackExactly) {
    auto store = OpenStore();
    const auto dictionary = *store->Dictionary("/d/Words.gld");
    std::string every;
    for (int byte = 0; byte < 256; ++byte)
        every += static_cast<char>(byte);
    const WordKey odd{"A1 G17", every, std::string("with\0nul", 8)};
    const WordKey plain{"F35", "nfr", "good"};
    ASSERT_TRUE(store->Record(dictionary, odd, Scheduled(3, now), now, Rating(now)));
    ASSERT_TRUE(store->Record(dictionary, plain, Scheduled(5, now), now, Rating(now)));
    // A second rating of the same word updates its card and keeps when it was begun.
    const auto id = store->Record(dictionary, plain, Scheduled(12, now + 99), now + 99,
                                  Rating(now + 99, Rating::Easy));
    ASSERT_TRUE(id);

    const auto cards = store->Cards(dictionary);
    ASSERT_TRUE(cards);
    ASSERT_EQ(cards->size(), 2u);
    EXPECT_EQ((*cards)[0].key, odd);
    EXPECT_EQ((*cards)[1].id, *id);
    EXPECT_EQ((*cards)[1].introduced, now);
    const CardSchedule& s = (*cards)[1].schedule;
    const CardSchedule expected = Scheduled(12, now + 99);
    EXPECT_EQ(s.state, expected.state);
    EXPECT_DOUBLE_EQ(s.memory.stability, expected.memory.stability);
    EXPECT_DOUBLE_EQ(s.memory.difficulty, expected.memory.difficulty);
    EXPECT_EQ(s.due, expected.due);
    EXPECT_EQ(s.scheduledDays, 12);
    EXPECT_EQ(s.lapses, 1);

    const auto found = store->Card(dictionary, odd);
    ASSERT_TRUE(found && *found);
    EXPECT_EQ((*found)->key, odd);
    EXPECT_FALSE(*store->Card(dictionary, {"X1", "t", "bread"}));

    const auto reviews = store->Reviews(dictionary, now, now + 100);
    ASSERT_TRUE(reviews);
    ASSERT_EQ(reviews->size(), 3u);
    EXPECT_EQ((*reviews)[2].card, *id);
    EXPECT_EQ((*reviews)[2].rating, Rating::Easy);
    EXPECT_EQ((*reviews)[2].elapsedDays, 4);
    EXPECT_EQ(store->Reviews(dictionary, now + 1, now + 99)->size(), 0u) << "[from, to)";
    EXPECT_EQ(store->IntroducedBetween(dictionary, now, now + 1), 2);
}

TEST_F(ReviewStoreTest, EachDictionaryHasItsOwnCards) {
    auto store = OpenStore();
    const auto a = *store->Dictionary("/d/a.gld");
    const auto b = *store->Dictionary("/d/b.gld");
    EXPECT_NE(a, b);
    const WordKey word{"F35", "nfr", "good"};
    store->Record(a, word, Scheduled(3, now), now, Rating(now));
    EXPECT_EQ(store->Cards(a)->size(), 1u);
    EXPECT_TRUE(store->Cards(b)->empty());
    EXPECT_TRUE(store->Reviews(b, 0, now + 1)->empty());
}

TEST_F(ReviewStoreTest, AnEditedWordTakesItsHistoryAlong) {
    auto store = OpenStore();
    const auto d = *store->Dictionary("/d/Words.gld");
    const WordKey before{"F35", "nfr", "good"};
    const WordKey after{"F35", "nfr", "good, beautiful"};
    const WordKey other{"X1", "t", "bread"};
    store->Record(d, before, Scheduled(3, now), now, Rating(now));
    store->Record(d, other, Scheduled(4, now), now, Rating(now));

    ASSERT_TRUE(store->Rekey(d, before, after));
    EXPECT_FALSE(*store->Card(d, before));
    ASSERT_TRUE(*store->Card(d, after));
    EXPECT_EQ((*store->Card(d, after))->schedule.scheduledDays, 3);
    // A word edited into one that already has a history leaves both histories alone.
    ASSERT_TRUE(store->Rekey(d, after, other));
    EXPECT_EQ((*store->Card(d, after))->schedule.scheduledDays, 3);
    EXPECT_EQ((*store->Card(d, other))->schedule.scheduledDays, 4);
    EXPECT_TRUE(store->Rekey(d, {"never", "rated", "word"}, before));
    EXPECT_EQ(store->Cards(d)->size(), 2u);
}

TEST_F(ReviewStoreTest, SettingsKeepTheirDefaultsUntilSaved) {
    auto store = OpenStore();
    EXPECT_EQ(store->Settings()->newWordsPerDay, 10);
    EXPECT_DOUBLE_EQ(store->Settings()->desiredRetention, 0.9);
    ASSERT_TRUE(store->SaveSettings({25, 0.85}));
    store.reset();
    store = OpenStore();
    EXPECT_EQ(store->Settings()->newWordsPerDay, 25);
    EXPECT_DOUBLE_EQ(store->Settings()->desiredRetention, 0.85);
    store.reset();
    // Values another program wrote badly fall back to the defaults.
    RawDatabase raw(path);
    raw.Exec("UPDATE settings SET value = '12x' WHERE name = 'new_words_per_day'");
    raw.Exec("UPDATE settings SET value = '1.5' WHERE name = 'desired_retention'");
    store = OpenStore();
    EXPECT_EQ(store->Settings()->newWordsPerDay, 10);
    EXPECT_DOUBLE_EQ(store->Settings()->desiredRetention, 0.9);
}

TEST_F(ReviewStoreTest, AFileThatIsNotADatabaseIsRefusedAndKept) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    TempFolder::Write(path, std::string(4096, 'x') + "my notes, not a database");
    ExpectRefused("damaged or is not a review database");
}

TEST_F(ReviewStoreTest, AFolderIsNeverTakenForTheDatabase) {
    std::filesystem::create_directories(path);
    ExpectRefused("not a regular file");
}

TEST_F(ReviewStoreTest, ADatabaseOfANewerVersionIsRefusedAndKept) {
    OpenStore().reset();
    RawDatabase(path).Exec("PRAGMA user_version = 99");
    ExpectRefused("newer version");
}

TEST_F(ReviewStoreTest, ADamagedPageIsReportedWhenRead) {
    {
        auto store = OpenStore();
        const auto d = *store->Dictionary("/d/Words.gld");
        for (int i = 0; i < 400; ++i)
            store->Record(d, {"A" + std::to_string(i), "t", std::string(200, 'm')},
                          Scheduled(3, now), now, Rating(now));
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
        const auto d = store->Dictionary("/d/Words.gld");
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
        EXPECT_FALSE(store->Record(d, {"F35", "nfr", "good"}, Scheduled(3, now), now, Rating(now)));
        EXPECT_NE(store->LastError().find("locked"), std::string::npos) << store->LastError();
        other.Exec("ROLLBACK");
    }
    EXPECT_TRUE(store->Record(d, {"F35", "nfr", "good"}, Scheduled(3, now), now, Rating(now)));
    EXPECT_EQ(store->Reviews(d, 0, now + 1)->size(), 1u);
}

TEST_F(ReviewStoreTest, AFullDiskLosesOnlyTheRatingThatDidNotFit) {
    auto store = OpenStore();
    const auto d = *store->Dictionary("/d/Words.gld");
    ASSERT_TRUE(store->LimitSize(12));
    int saved = 0;
    bool full = false;
    for (int i = 0; i < 2000 && !full; ++i) {
        if (store->Record(d, {"A" + std::to_string(i), "t", std::string(300, 'm')},
                          Scheduled(3, now), now, Rating(now)))
            ++saved;
        else
            full = true;
    }
    ASSERT_TRUE(full);
    EXPECT_NE(store->LastError().find("disk is full"), std::string::npos) << store->LastError();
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
        store->Record(d, {"F35", "nfr", "good"}, Scheduled(3, now), now, Rating(now));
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
        const auto d = store->Dictionary("/d/Words.gld");
        if (!d || !store->Cards(*d) || store->Cards(*d)->size() != 1)
            return 13;
        if (store->Record(*d, {"X1", "t", "bread"}, Scheduled(3, now), now, Rating(now)))
            return 14;
        if (store->LastError().find("read-only") == std::string::npos)
            return 15;
        return 0;
    });
    EXPECT_EQ(status, 0) << "11 open, 12 not read-only, 13 cards, 14 rating saved, 15 reason";
    EXPECT_EQ(TempFolder::Read(path), before);
}

} // namespace

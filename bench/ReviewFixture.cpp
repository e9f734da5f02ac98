// The benchmarks' words and cards, written straight through SQLite for speed.
#include "bench/ReviewFixture.h"

#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "review/ReviewDays.h"
#include "review/ReviewStore.h"

namespace glyphora::bench {

using namespace review;

namespace {

// Codes of the Basic library, so that the window draws real glyphs.
std::string CodesOf(int row) {
    return "A" + std::to_string(row % 50 + 1) + " G" + std::to_string(row % 43 + 1);
}

} // namespace

WordKey KeyOfRow(int row) {
    return {CodesOf(row), "t" + std::to_string(row), "meaning of word " + std::to_string(row)};
}

bool WriteBenchDictionary(const std::string& path) {
    std::string text;
    text.reserve(static_cast<std::size_t>(kBenchCards) * 80);
    for (int row = 0; row < kBenchCards; ++row) {
        const std::string a = "A" + std::to_string(row % 50 + 1);
        const std::string g = "G" + std::to_string(row % 43 + 1);
        const WordKey key = KeyOfRow(row);
        text += "\"L\",\"B\",\"" + a + "(0,0) " + g + "(400,0) \",\"" + a + "-" + g + "\",\"" +
                key.transliteration + "\",\"" + key.meaning + "\",\"\"\r\n";
    }
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

bool FillReviewDatabase(const std::string& path, const std::string& identity, std::string& error) {
    {
        auto store = ReviewStore::Open(path, error);
        if (!store || !store->Dictionary(identity))
            return false;
    }
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* card = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO cards (dictionary, direction, key_hash, gardiner, "
                       "transliteration, meaning, state, stability, difficulty, due, last_review, "
                       "scheduled_days, reps, lapses, introduced, buried_day, suspended) VALUES "
                       "(1, 0, ?, ?, ?, ?, 2, ?, 5, ?, ?, ?, 3, 0, ?, 0, 0)",
                       -1, &card, nullptr);
    sqlite3_stmt* review = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO reviews (card, dictionary, at, rating, state_before, "
                       "elapsed_days, scheduled_days, answer_ms) VALUES (?, 1, ?, 3, 2, 4, ?, "
                       "5000)",
                       -1, &review, nullptr);
    for (int row = 0; row < kBenchCards; ++row) {
        const WordKey key = KeyOfRow(row);
        const int days = row < kBenchDue ? -(row % 7) : 2 + row % 365;
        const Seconds due = kBenchNow + days * kSecondsPerDay - 3600;
        const Seconds last = kBenchNow - (row % 30 + 1) * kSecondsPerDay;
        sqlite3_bind_int64(card, 1, static_cast<std::int64_t>(StableKeyHash(key)));
        sqlite3_bind_blob(card, 2, key.gardiner.data(), static_cast<int>(key.gardiner.size()),
                          SQLITE_TRANSIENT);
        sqlite3_bind_blob(card, 3, key.transliteration.data(),
                          static_cast<int>(key.transliteration.size()), SQLITE_TRANSIENT);
        sqlite3_bind_blob(card, 4, key.meaning.data(), static_cast<int>(key.meaning.size()),
                          SQLITE_TRANSIENT);
        sqlite3_bind_double(card, 5, 2.0 + row % 300);
        sqlite3_bind_int64(card, 6, due);
        sqlite3_bind_int64(card, 7, last);
        sqlite3_bind_int(card, 8, row % 300 + 1);
        sqlite3_bind_int64(card, 9, last - 10 * kSecondsPerDay);
        sqlite3_step(card);
        sqlite3_reset(card);
        sqlite3_bind_int64(review, 1, sqlite3_last_insert_rowid(db));
        sqlite3_bind_int64(review, 2, last);
        sqlite3_bind_int(review, 3, row % 300 + 1);
        sqlite3_step(review);
        sqlite3_reset(review);
    }
    sqlite3_finalize(card);
    sqlite3_finalize(review);
    // As a database that has been in use: its pages in the file, not in the write-ahead log.
    const bool ok = sqlite3_exec(db, "COMMIT; PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr,
                                 nullptr) == SQLITE_OK;
    if (!ok)
        error = sqlite3_errmsg(db);
    sqlite3_close(db);
    return ok;
}

std::size_t BareCardRead(sqlite3* db) {
    struct Row {
        std::int64_t id, hash, direction, state;
        double stability, difficulty;
        std::int64_t due, last, days, reps, lapses, introduced, buried, suspended;
    };
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT id, key_hash, direction, state, stability, difficulty, due, "
                       "last_review, scheduled_days, reps, lapses, introduced, buried_day, "
                       "suspended FROM cards NOT INDEXED WHERE dictionary = 1",
                       -1, &query, nullptr);
    std::vector<Row> rows;
    rows.reserve(kBenchCards);
    while (sqlite3_step(query) == SQLITE_ROW) {
        const auto at = [&](int column) { return sqlite3_column_int64(query, column); };
        rows.push_back({at(0), at(1), at(2), at(3), sqlite3_column_double(query, 4),
                        sqlite3_column_double(query, 5), at(6), at(7), at(8), at(9), at(10), at(11),
                        at(12), at(13)});
    }
    sqlite3_finalize(query);
    const Seconds end = ReviewDays().EndOfDayOf(kBenchNow);
    std::vector<std::pair<std::int64_t, std::size_t>> due;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].due < end)
            due.emplace_back(rows[i].due, i);
    std::sort(due.begin(), due.end());
    return due.size();
}

} // namespace glyphora::bench

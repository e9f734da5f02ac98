// Choosing the next word of a review and recording a rating, with 100001 cards in a review
// database on disk; and, for information, starting the review (reading the cards and building
// the session). Usage: bench_review_speed [benchmark options] WORK_FOLDER
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "review/ReviewDeck.h"

namespace {

using namespace glyphora::review;

constexpr int kCards = 100001;
const Seconds kNow = 1781000000;

std::string g_database;
std::vector<WordKey> g_keys;

WordKey KeyOfRow(int row) {
    return {"A" + std::to_string(row % 900 + 1) + " G" + std::to_string(row % 43 + 1),
            "t" + std::to_string(row), "meaning of word " + std::to_string(row)};
}

// Every word rated once; a fifth of them due today or overdue, the rest over the next year.
void FillDatabase() {
    std::string error;
    auto store = ReviewStore::Open(g_database, error);
    if (!store || !store->Dictionary("/bench/Words.gld")) {
        std::fprintf(stderr, "bench_review_speed: %s\n", error.c_str());
        std::exit(1);
    }
    store.reset();
    sqlite3* db = nullptr;
    sqlite3_open(g_database.c_str(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* card = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO cards (dictionary, gardiner, transliteration, meaning, state, "
                       "stability, difficulty, due, last_review, scheduled_days, reps, lapses, "
                       "introduced) VALUES (1, ?, ?, ?, 2, ?, 5, ?, ?, ?, 3, 0, ?)",
                       -1, &card, nullptr);
    sqlite3_stmt* review = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO reviews (card, dictionary, at, rating, state_before, "
                       "elapsed_days, scheduled_days) VALUES (?, 1, ?, 3, 2, 4, ?)",
                       -1, &review, nullptr);
    for (int row = 0; row < kCards; ++row) {
        const WordKey key = KeyOfRow(row);
        const int days = row % 5 == 0 ? -(row % 7) : 1 + row % 365;
        const Seconds due = kNow + days * kSecondsPerDay - 3600;
        const Seconds last = kNow - (row % 30 + 1) * kSecondsPerDay;
        sqlite3_bind_blob(card, 1, key.gardiner.data(), static_cast<int>(key.gardiner.size()),
                          SQLITE_TRANSIENT);
        sqlite3_bind_blob(card, 2, key.transliteration.data(),
                          static_cast<int>(key.transliteration.size()), SQLITE_TRANSIENT);
        sqlite3_bind_blob(card, 3, key.meaning.data(), static_cast<int>(key.meaning.size()),
                          SQLITE_TRANSIENT);
        sqlite3_bind_double(card, 4, 2.0 + row % 300);
        sqlite3_bind_int64(card, 5, due);
        sqlite3_bind_int64(card, 6, last);
        sqlite3_bind_int(card, 7, row % 300 + 1);
        sqlite3_bind_int64(card, 8, last - 10 * kSecondsPerDay);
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
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    g_keys.reserve(kCards);
    for (int row = 0; row < kCards; ++row)
        g_keys.push_back(KeyOfRow(row));
}

struct Review {
    std::unique_ptr<ReviewStore> store;
    DeckState deck;
    std::optional<ReviewSession> session;

    Review() {
        std::string error;
        store = ReviewStore::Open(g_database, error);
        deck = *ReadDeck(*store, "/bench/Words.gld", kNow);
        session.emplace(StartSession(deck, g_keys, SessionKind::Due, kNow));
    }
};

// Starting a review, in its two steps: reading the 100001 cards, and building its queue.
void BM_ReadDeck(benchmark::State& state) {
    std::string error;
    auto store = ReviewStore::Open(g_database, error);
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadDeck(*store, "/bench/Words.gld", kNow));
}
BENCHMARK(BM_ReadDeck)->Unit(benchmark::kMillisecond);

void BM_StartSession(benchmark::State& state) {
    Review review;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            StartSession(review.deck, g_keys, SessionKind::Due, kNow).Remaining());
}
BENCHMARK(BM_StartSession)->Unit(benchmark::kMillisecond);

void BM_ChooseNextWord(benchmark::State& state) {
    Review review;
    Seconds now = kNow;
    for (auto _ : state) {
        if (!review.session->Advance(now)) {
            state.PauseTiming();
            review.session.emplace(StartSession(review.deck, g_keys, SessionKind::Due, kNow));
            review.session->Advance(now);
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(review.session->CurrentRow());
        state.PauseTiming();
        review.session->Rate(Rating::Good, now);
        now += 5;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ChooseNextWord)->Unit(benchmark::kMillisecond);

// The rating as the review mode records it: scheduled, then saved in its own transaction. The
// words are rated Again at one moment, so that they stay due today however many repetitions
// write to the database (each rating costs the same: one upsert and one insert).
void BM_RecordRating(benchmark::State& state) {
    Review review;
    const Seconds now = kNow + 60;
    for (auto _ : state) {
        state.PauseTiming();
        if (!review.session->Advance(now)) {
            review.session.emplace(StartSession(review.deck, g_keys, SessionKind::Due, kNow));
            review.session->Advance(now);
        }
        state.ResumeTiming();
        const RatedWord rated = review.session->Rate(Rating::Again, now);
        const auto id = review.store->Record(review.deck.dictionary, rated.key, rated.after,
                                             rated.introduced, rated.review);
        if (!id)
            state.SkipWithError(review.store->LastError().c_str());
        benchmark::DoNotOptimize(id);
    }
}
BENCHMARK(BM_RecordRating)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_review_speed [benchmark options] WORK_FOLDER\n");
        return 2;
    }
    g_database = std::string(argv[1]) + "/reviews.sqlite3";
    std::filesystem::remove(g_database);
    FillDatabase();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

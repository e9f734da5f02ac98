// The review's steps with 100001 cards in a review database on disk, 94999 of them due: reading
// the deck and building the session (what starting a review costs beside the window), choosing
// the next word, and a rating in its own transaction; and the floor they are held against: the
// same card rows read by a bare prepared statement and the due ones sorted, in plain C++.
// Usage: bench_review_speed [benchmark options] WORK_FOLDER
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/ReviewFixture.h"
#include "review/ReviewDeck.h"

namespace {

using namespace glyphora::review;
using glyphora::bench::kBenchCards;
using glyphora::bench::kBenchNow;

std::string g_database;
std::vector<std::uint64_t> g_hashes;
std::vector<WordKey> g_keys;
std::int64_t g_dictionary = 0;

struct Review {
    std::unique_ptr<ReviewStore> store;
    DeckState deck;
    std::optional<ReviewSession> session;

    Review() {
        std::string error;
        store = ReviewStore::Open(g_database, error);
        deck = *ReadDeck(*store, g_dictionary, kBenchNow);
        session.emplace(StartSession(deck, g_hashes, SessionKind::Due, kBenchNow));
    }
};

// Starting a review, in its two steps: reading the 100001 cards, and building its queue.
void BM_ReadDeck(benchmark::State& state) {
    std::string error;
    auto store = ReviewStore::Open(g_database, error);
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadDeck(*store, g_dictionary, kBenchNow));
}
BENCHMARK(BM_ReadDeck)->Unit(benchmark::kMillisecond);

void BM_StartSession(benchmark::State& state) {
    Review review;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            StartSession(review.deck, g_hashes, SessionKind::Due, kBenchNow).Remaining());
}
BENCHMARK(BM_StartSession)->Unit(benchmark::kMillisecond);

// The floor of the two: the same columns of the same rows through one prepared statement into
// plain structs, and the due ones sorted by due time.
void BM_BareCardRead(benchmark::State& state) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(g_database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_exec(db, "PRAGMA cache_size = -16384", nullptr, nullptr, nullptr);
    for (auto _ : state)
        benchmark::DoNotOptimize(glyphora::bench::BareCardRead(db));
    sqlite3_close(db);
}
BENCHMARK(BM_BareCardRead)->Unit(benchmark::kMillisecond);

void BM_ChooseNextWord(benchmark::State& state) {
    Review review;
    Seconds now = kBenchNow;
    for (auto _ : state) {
        if (!review.session->Advance(now)) {
            state.PauseTiming();
            review.session.emplace(
                StartSession(review.deck, g_hashes, SessionKind::Due, kBenchNow));
            review.session->Advance(now);
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(review.session->CurrentRow());
        state.PauseTiming();
        const WordKey& word = g_keys[static_cast<std::size_t>(*review.session->CurrentRow())];
        review.session->Rated(RateCard(review.session->CurrentCard(word),
                                       {word, review.session->CurrentDirection()}, Rating::Good,
                                       now, review.deck.settings.Scheduler()));
        now += 5;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ChooseNextWord)->Unit(benchmark::kMillisecond);

// The rating as the review mode records it: the card read, scheduled and saved with its rating
// in one transaction. The words are rated Again at one moment, so that they stay due however
// many repetitions write to the database (each rating costs the same: a read by key, an upsert
// and an insert).
void BM_RecordRating(benchmark::State& state) {
    Review review;
    const Seconds now = kBenchNow + 60;
    for (auto _ : state) {
        state.PauseTiming();
        if (!review.session->Advance(now)) {
            review.session.emplace(
                StartSession(review.deck, g_hashes, SessionKind::Due, kBenchNow));
            review.session->Advance(now);
        }
        const WordKey& word = g_keys[static_cast<std::size_t>(*review.session->CurrentRow())];
        state.ResumeTiming();
        const auto saved =
            review.store->Rate(g_dictionary, {word, review.session->CurrentDirection()},
                               Rating::Again, now, review.deck.settings.Scheduler());
        if (!saved)
            state.SkipWithError(review.store->LastError().c_str());
        else
            review.session->Rated(*saved);
        benchmark::DoNotOptimize(saved);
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
    std::string error;
    if (!glyphora::bench::FillReviewDatabase(g_database, "/bench/Words.gld", error)) {
        std::fprintf(stderr, "bench_review_speed: %s\n", error.c_str());
        return 1;
    }
    g_dictionary = 1;
    for (int row = 0; row < kBenchCards; ++row) {
        g_keys.push_back(glyphora::bench::KeyOfRow(row));
        g_hashes.push_back(StableKeyHash(g_keys.back()));
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

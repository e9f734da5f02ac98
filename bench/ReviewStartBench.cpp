// Starting a review in the window on a 100001-word dictionary whose 94999 words are due: Tools >
// Review until the first question is on the screen, then Escape; against the floor of that
// work, the same 100001 card rows read through one bare prepared statement and the due ones
// sorted. Prints the medians, the ratio, and the window's time against its 0.15 s target.
// Usage: bench_review_start PROGRAM_FOLDER [RUNS]
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sqlite3.h>
#include <string>
#include <vector>

#include "app/MainWindow.h"
#include "app/ReviewMode.h"
#include "bench/ProgramFolder.h"
#include "bench/ReviewFixture.h"
#include "core/UnattendedPrompter.h"
#include "review/ReviewLocations.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using glyphora::bench::kBenchNow;

// The benchmarks' moment, for the review's "now".
class BenchClock final : public glyphora::Clock {
public:
    double SecondsSinceMidnight() override {
        return Local().tm_hour * 3600.0 + Local().tm_min * 60;
    }
    glyphora::CalendarDate Today() override {
        return {Local().tm_year + 1900, Local().tm_mon + 1, Local().tm_mday};
    }
    std::int64_t SecondsSinceEpoch() override { return kBenchNow; }

private:
    static std::tm Local() {
        const std::time_t t = kBenchNow;
        std::tm parts{};
        localtime_r(&t, &parts);
        return parts;
    }
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The floor, timed.
double BareRead(const std::string& database) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_exec(db, "PRAGMA cache_size = -16384", nullptr, nullptr, nullptr);
    const auto start = Clock::now();
    const std::size_t due = glyphora::bench::BareCardRead(db);
    const auto took = Clock::now() - start;
    sqlite3_close(db);
    if (due != static_cast<std::size_t>(glyphora::bench::kBenchDue))
        std::fprintf(stderr, "bench_review_start: %zu due, not %d\n", due,
                     glyphora::bench::kBenchDue);
    return Milliseconds(took);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: bench_review_start PROGRAM_FOLDER [RUNS]\n");
        return 2;
    }
    const int runs = argc == 3 ? std::max(1, std::atoi(argv[2])) : 11;
    std::vector<char*> qtArgs{argv[0], const_cast<char*>("-platform"),
                              const_cast<char*>("offscreen"), nullptr};
    int qtArgc = 3;
    QApplication app(qtArgc, qtArgs.data());
    QTemporaryDir temporary;
    const fs::path folder = temporary.path().toStdString();
    if (!temporary.isValid() || !glyphora::bench::MakeProgramFolder(argv[1], folder, false)) {
        std::fprintf(stderr, "bench_review_start: no program folder\n");
        return 1;
    }
    const std::string dictionary = (folder / "Dictionaries/Words.gld").string();
    const std::string database = (folder / "System/reviews.sqlite3").string();
    std::string error;
    if (!glyphora::bench::WriteBenchDictionary(dictionary) ||
        !glyphora::bench::FillReviewDatabase(
            database, glyphora::review::DictionaryIdentity(dictionary), error)) {
        std::fprintf(stderr, "bench_review_start: %s\n", error.c_str());
        return 1;
    }

    glyphora::UnattendedPrompter prompt([](const std::string& title, const std::string& text) {
        std::fprintf(stderr, "bench_review_start: %s: %.200s\n", title.c_str(), text.c_str());
    });
    BenchClock clock;
    glyphora::StandardRandom random(1);
    glyphora::MainWindow main(folder.string(), {dictionary}, prompt, clock, random);
    if (!main.Start())
        return 1;
    main.show();
    QCoreApplication::processEvents();
    auto* review = main.findChild<glyphora::ReviewMode*>("ReviewMode");
    if (!review || review->DatabasePath() != database) {
        std::fprintf(stderr, "bench_review_start: the review is not on %s\n", database.c_str());
        return 1;
    }

    std::vector<double> window, floor;
    double first = 0;
    for (int run = 0; run <= runs; ++run) {
        const auto start = Clock::now();
        main.RunCommand(glyphora::Command::Review);
        const auto took = Clock::now() - start;
        if (!review->Running()) {
            std::fprintf(stderr, "bench_review_start: the review did not start\n");
            return 1;
        }
        review->End();
        QCoreApplication::processEvents();
        // The first start opens the database too; the others find it open.
        if (run == 0)
            first = Milliseconds(took);
        else
            window.push_back(Milliseconds(took));
        floor.push_back(BareRead(database));
    }
    const double ms = Median(window);
    const double bare = Median(floor);
    std::printf("start a review in the window, 100001 words, 94999 due, median of %d runs\n", runs);
    std::printf("%-60s %9.1fms / %9.1fms = %6.2fx\n",
                "window start / bare SQLite read of the cards + sort of the due", ms, bare,
                ms / bare);
    std::printf("%-60s %9.1fms / %9.1fms = %6.2fx (target <= 1x) %s\n",
                "window start / 150 ms target", ms, 150.0, ms / 150.0,
                ms <= 150.0 ? "PASS" : "MISS");
    std::printf("%-60s %9.1fms\n", "(first start, opening the database too)", first);
    return ms <= 150.0 ? 0 : 1;
}

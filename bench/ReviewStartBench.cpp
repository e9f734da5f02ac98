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

// A program folder of our own beside the real one: its lists, pictures and fonts, the settings
// with neither start window, the dictionary and the review database.
bool MakeProgramFolder(const fs::path& given, const fs::path& folder) {
    const fs::path real = fs::absolute(given);
    std::error_code error;
    for (const char* part : {"Lists", "Basic", "Extended", "Fonts", "Images"})
        fs::create_directory_symlink(real / part, folder / part, error);
    fs::create_directories(folder / "System");
    fs::create_directories(folder / "Dictionaries");
    std::ofstream(folder / "System/Settings.gls", std::ios::binary)
        << "Glyphora Settings: \r\n\r\nLibrary = Basic\r\nDirection = Left\r\n"
           "Dictionary Name = Words.gld\r\nShow About = False\r\nShow Dictionary Info = False\r\n"
           "\r\n";
    return !error;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The floor: the card rows read into plain structs by one statement, the due ones sorted.
double BareRead(const std::string& database) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_exec(db, "PRAGMA cache_size = -16384", nullptr, nullptr, nullptr);
    const auto start = Clock::now();
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT id, key_hash, direction, state, stability, difficulty, due, "
                       "last_review, scheduled_days, reps, lapses, introduced, buried_day, "
                       "suspended FROM cards NOT INDEXED WHERE dictionary = 1",
                       -1, &query, nullptr);
    struct Row {
        std::int64_t values[14];
    };
    std::vector<Row> rows;
    while (sqlite3_step(query) == SQLITE_ROW) {
        Row row{};
        for (int c = 0; c < 14; ++c)
            row.values[c] = c == 4 || c == 5
                                ? static_cast<std::int64_t>(sqlite3_column_double(query, c))
                                : sqlite3_column_int64(query, c);
        rows.push_back(row);
    }
    sqlite3_finalize(query);
    std::vector<std::pair<std::int64_t, std::size_t>> due;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].values[6] < kBenchNow + glyphora::review::kSecondsPerDay)
            due.emplace_back(rows[i].values[6], i);
    std::sort(due.begin(), due.end());
    const auto took = Clock::now() - start;
    sqlite3_close(db);
    if (due.size() != static_cast<std::size_t>(glyphora::bench::kBenchDue))
        std::fprintf(stderr, "bench_review_start: %zu due, not %d\n", due.size(),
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
    if (!temporary.isValid() || !MakeProgramFolder(argv[1], folder)) {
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

// glyphora-cli review due, rate, stats, bury, suspend and resume: the same scheduler and store
// as the program, on fixture dictionaries written by the test, in UTC; two programs rating at
// once; databases that are not ours.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "tests/cli/RunCli.h"

using glyphora::testing::CliRun;
using glyphora::testing::TempFolder;

namespace {

std::string Word(int i, const std::string& meaning) {
    return "\"L\",\"B\",\"A" + std::to_string(i) + "(0,0) \",\"A" + std::to_string(i) + "\",\"t" +
           std::to_string(i) + "\",\"" + meaning + "\",\"\"\r\n";
}

class CliReview : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        TempFolder::Write(dictionary,
                          Word(0, "water") + Word(1, "bread") + Word(2, "house") + Word(3, "beer"));
    }
    CliRun Review(std::vector<std::string> args, bool withDb = true) {
        args.insert(args.begin(), "review");
        if (withDb) {
            args.push_back("--db");
            args.push_back(db);
        }
        return glyphora::testing::RunCli(GLYPHORA_CLI, args, folder);
    }
    // Runs the calls at the same time, each as a program of its own; their exit statuses.
    std::vector<int> AtOnce(const std::vector<std::vector<std::string>>& calls) {
        std::vector<std::thread> programs;
        std::vector<int> statuses(calls.size(), -1);
        for (std::size_t i = 0; i < calls.size(); ++i)
            programs.emplace_back([&, i] {
                const TempFolder scratch;
                std::vector<std::string> args{"review"};
                args.insert(args.end(), calls[i].begin(), calls[i].end());
                args.insert(args.end(), {"--db", db});
                statuses[i] = glyphora::testing::RunCli(GLYPHORA_CLI, args, scratch).status;
            });
        for (std::thread& program : programs)
            program.join();
        return statuses;
    }
    std::string Rate(int row, const char* rating, const char* at) {
        const CliRun run = Review({"rate", dictionary, std::to_string(row), rating, "--at", at});
        EXPECT_EQ(run.status, 0) << run.err;
        return run.out;
    }

    TempFolder folder;
    std::string dictionary = folder.Path("Words.gld");
    std::string db = folder.Path("reviews.sqlite3");
};

// The intervals of three days and more are spread by the card: these are the spread ones, the
// same at every run.
TEST_F(CliReview, RatingsScheduleAndTheDueWordsAreListed) {
    EXPECT_EQ(Rate(0, "good", "2026-03-02T09:00"), "2026-03-04\n");
    EXPECT_EQ(Rate(1, "easy", "2026-03-02T09:01"), "2026-03-20\n");
    EXPECT_EQ(Rate(2, "again", "2026-03-02T09:02"), "2026-03-02 09:12\n");

    CliRun due = Review({"due", dictionary, "--on", "2026-03-02"});
    EXPECT_EQ(due.status, 0);
    EXPECT_EQ(due.out, "2\tt2\thouse\t2026-03-02\n");
    due = Review({"due", dictionary, "--on", "2026-03-05"});
    EXPECT_EQ(due.out, "2\tt2\thouse\t2026-03-02\n0\tt0\twater\t2026-03-04\n");
    due = Review({"due", dictionary, "--on", "2026-03-01"});
    EXPECT_EQ(due.status, 0);
    EXPECT_EQ(due.out, "");
    EXPECT_EQ(due.err, "No word is due.\n");

    // Learnt the same day, with the day its stability gives; then reviewed a day late.
    EXPECT_EQ(Rate(2, "good", "2026-03-02T09:20"), "2026-03-03\n");
    EXPECT_EQ(Rate(0, "good", "2026-03-05T08:00"), "2026-03-17\n");

    const CliRun stats = Review({"stats", dictionary, "--on", "2026-03-05"});
    EXPECT_EQ(stats.status, 0) << stats.err;
    EXPECT_EQ(stats.out, "new words: 1\n"
                         "learning words: 3\n"
                         "mature words: 0\n"
                         "due today: 1\n"
                         "reviews today: 1\n"
                         "reviews in 30 days: 5\n"
                         "true retention: 100.0% (1 of 1 ratings of words seen on an earlier "
                         "day)\n"
                         "answer time: - a word in 30 days\n");
}

TEST_F(CliReview, ARatingEarlierThanTheWordsLastOneIsRefused) {
    Rate(0, "good", "2026-03-02T09:00");
    const CliRun early = Review({"rate", dictionary, "0", "easy", "--at", "2026-03-01T09:00"});
    EXPECT_EQ(early.status, 1);
    EXPECT_EQ(early.err, "glyphora-cli: " + dictionary +
                             ": row 0: the word was last rated at 2026-03-02 09:00, later than "
                             "this rating; the rating was not saved\n");
    EXPECT_EQ(Review({"due", dictionary, "--on", "2026-03-10"}).out, "0\tt0\twater\t2026-03-04\n");
}

// Twenty ratings of one word at the same moment, by twenty programs: twenty repetitions.
TEST_F(CliReview, ParallelRatingsAllCount) {
    Rate(1, "good", "2026-03-02T09:00"); // the database exists; its creation is tested below
    const std::vector<std::vector<std::string>> calls(
        20, {"rate", dictionary, "0", "good", "--at", "2026-03-05T10:00"});
    EXPECT_EQ(AtOnce(calls), std::vector<int>(20, 0));
    sqlite3* raw = nullptr;
    sqlite3_open(db.c_str(), &raw);
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(raw,
                       "SELECT reps, (SELECT count(*) FROM reviews WHERE card = cards.id) FROM "
                       "cards WHERE meaning = CAST('water' AS BLOB)",
                       -1, &query, nullptr);
    ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(query, 0), 20);
    EXPECT_EQ(sqlite3_column_int(query, 1), 20);
    sqlite3_finalize(query);
    sqlite3_close(raw);
}

TEST_F(CliReview, ProgramsCreatingTheDatabaseAtOnceBothSaveTheirRating) {
    std::vector<std::vector<std::string>> calls;
    for (int i = 0; i < 8; ++i)
        calls.push_back(
            {"rate", dictionary, std::to_string(i % 4), "good", "--at", "2026-03-02T09:00"});
    EXPECT_EQ(AtOnce(calls), std::vector<int>(8, 0));
    EXPECT_EQ(Review({"stats", dictionary, "--on", "2026-03-02"}).out.substr(0, 13),
              "new words: 0\n");
}

TEST_F(CliReview, BuriedAndSuspendedWordsAreNotDue) {
    Rate(0, "good", "2026-03-02T09:00");
    Rate(1, "good", "2026-03-02T09:00");
    const auto call = [&](std::vector<std::string> args) {
        const CliRun run = Review(std::move(args));
        EXPECT_EQ(run.status, 0) << run.err;
    };
    call({"suspend", dictionary, "0", "--at", "2026-03-04T09:00"});
    call({"bury", dictionary, "1", "--at", "2026-03-05T09:00"});
    EXPECT_EQ(Review({"due", dictionary, "--on", "2026-03-05"}).out, "");
    EXPECT_EQ(Review({"due", dictionary, "--on", "2026-03-06"}).out, "1\tt1\tbread\t2026-03-06\n")
        << "buried for one day";
    call({"resume", dictionary, "0"});
    EXPECT_EQ(Review({"due", dictionary, "--on", "2026-03-06"}).out,
              "0\tt0\twater\t2026-03-04\n1\tt1\tbread\t2026-03-06\n");
}

TEST_F(CliReview, EachDirectionIsACardOfItsOwn) {
    Rate(0, "good", "2026-03-02T09:00");
    const CliRun meaning = Review(
        {"rate", dictionary, "0", "again", "--at", "2026-03-02T09:05", "--direction", "meaning"});
    EXPECT_EQ(meaning.out, "2026-03-02 09:15\n");
    EXPECT_EQ(Review({"due", dictionary, "--on", "2026-03-02"}).out, "") << "writing only";
    EXPECT_EQ(Review({"due", dictionary, "--on", "2026-03-05", "--direction", "both"}).out,
              "0\tt0\twater\t2026-03-02\tmeaning\n0\tt0\twater\t2026-03-04\twriting\n");
    EXPECT_EQ(Review({"stats", dictionary, "--on", "2026-03-02", "--direction", "meaning"})
                  .out.substr(0, 31),
              "new words: 3\nlearning words: 1\n");
}

// Read-only commands never create a database, nor its folder, where the path is mistyped; a
// database of another program is refused and left as it was.
TEST_F(CliReview, ReadingCreatesNothingAndForeignDatabasesStayUntouched) {
    const std::string typo = folder.Path("Glyphra/reviews.sqlite3");
    for (const char* action : {"due", "stats"}) {
        const CliRun run = Review({action, dictionary, "--db", typo}, false);
        EXPECT_EQ(run.status, 0) << run.err;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.Path("Glyphra")));

    const std::string other = folder.Path("other.db");
    sqlite3* raw = nullptr;
    sqlite3_open(other.c_str(), &raw);
    sqlite3_exec(raw, "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('mine')", nullptr,
                 nullptr, nullptr);
    sqlite3_close(raw);
    const std::string before = TempFolder::Read(other);
    for (const char* action : {"stats", "due"}) {
        const CliRun run = Review({action, dictionary, "--db", other}, false);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("another program's database"), std::string::npos) << run.err;
    }
    const CliRun rate = Review({"rate", dictionary, "0", "good", "--db", other}, false);
    EXPECT_EQ(rate.status, 1);
    EXPECT_EQ(TempFolder::Read(other), before);
    EXPECT_FALSE(std::filesystem::exists(other + "-wal"));
}

TEST_F(CliReview, WordsKeepTheirHistoryWhenTheDictionaryIsSorted) {
    Rate(0, "good", "2026-03-02T09:00");
    Rate(3, "hard", "2026-03-02T09:00");
    const CliRun sort = glyphora::testing::RunCli(
        GLYPHORA_CLI, {"sort", dictionary, "--key", "meaning", "-o", dictionary}, folder);
    ASSERT_EQ(sort.status, 0) << sort.err;
    // beer, bread, house, water.
    const CliRun due = Review({"due", dictionary, "--on", "2026-03-05"});
    EXPECT_EQ(due.out, "0\tt3\tbeer\t2026-03-03\n3\tt0\twater\t2026-03-04\n");
}

TEST_F(CliReview, EachDictionaryFileHasItsOwnHistory) {
    Rate(0, "good", "2026-03-02T09:00");
    const std::string copy = folder.Path("Copy.gld");
    std::filesystem::copy_file(dictionary, copy);
    const CliRun due = Review({"due", copy, "--on", "2026-03-10"});
    EXPECT_EQ(due.out, "");
    // The same file by another path is the same dictionary.
    const CliRun same = Review({"due", folder.path() + "/./Words.gld", "--on", "2026-03-10"});
    EXPECT_EQ(same.out, "0\tt0\twater\t2026-03-04\n");
}

struct BadCall {
    const char* name;
    std::vector<std::string> args; ///< after "review"; FILE stands for the dictionary
    int status;
    const char* message;
};

void PrintTo(const BadCall& c, std::ostream* out) {
    *out << c.name;
}

class CliReviewErrors : public CliReview, public ::testing::WithParamInterface<BadCall> {};

TEST_P(CliReviewErrors, OneLineAndTheExitStatus) {
    std::vector<std::string> args = GetParam().args;
    for (std::string& arg : args)
        if (arg == "FILE")
            arg = dictionary;
        else if (arg == "DB")
            arg = db;
        else if (arg == "a-folder" || arg.ends_with(".gld") || arg.ends_with(".sqlite3"))
            arg = folder.Path(arg);
    std::filesystem::create_directories(folder.Path("a-folder"));
    TempFolder::Write(folder.Path("damaged.sqlite3"), std::string(8192, 'q'));
    args.insert(args.begin(), "review");
    const CliRun run = glyphora::testing::RunCli(GLYPHORA_CLI, args, folder);
    EXPECT_EQ(run.status, GetParam().status) << run.err;
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    CliReview, CliReviewErrors,
    ::testing::Values(
        BadCall{"NoAction", {}, 2, "say due, rate, stats, bury, suspend or resume"},
        BadCall{"UnknownAction", {"forget", "FILE"}, 2, "unknown action 'forget'"},
        BadCall{"UnknownRating",
                {"rate", "FILE", "0", "perfect", "--db", "DB"},
                2,
                "unknown rating 'perfect'"},
        BadCall{"RowNotANumber",
                {"rate", "FILE", "first", "good", "--db", "DB"},
                2,
                "'first' is not a row number"},
        BadCall{"RowWithoutWord",
                {"rate", "FILE", "4", "good", "--db", "DB"},
                1,
                "row 4 holds no word"},
        BadCall{"BadTime",
                {"rate", "FILE", "0", "good", "--at", "2026-02-30T10:00"},
                2,
                "is not a time like"},
        BadCall{"BadDay", {"due", "FILE", "--on", "tomorrow"}, 2, "is not a date like"},
        BadCall{
            "AtForDue", {"due", "FILE", "--at", "2026-03-01T10:00"}, 2, "unknown option '--at'"},
        BadCall{"MissingFile", {"due", "missing.gld", "--db", "DB"}, 1, "missing.gld"},
        BadCall{"DatabaseIsAFolder", {"due", "FILE", "--db", "a-folder"}, 1, "not a regular file"},
        BadCall{"EmptyDatabasePath",
                {"rate", "FILE", "0", "good", "--db", ""},
                2,
                "--db needs the path of a review database"},
        BadCall{"UnknownDirection",
                {"due", "FILE", "--direction", "sideways", "--db", "DB"},
                2,
                "unknown direction 'sideways' (writing, meaning or both)"},
        BadCall{"BothForARating",
                {"rate", "FILE", "0", "good", "--direction", "both", "--db", "DB"},
                2,
                "(writing or meaning)"},
        BadCall{"BuryWithoutRow", {"bury", "FILE", "--db", "DB"}, 2, "no row given"},
        BadCall{"DatabaseDamaged",
                {"stats", "FILE", "--db", "damaged.sqlite3"},
                1,
                "damaged or is not a review database"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

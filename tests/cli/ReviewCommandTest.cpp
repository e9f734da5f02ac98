// glyphora-cli review due, rate and stats: the same scheduler and store as the program, on
// fixture dictionaries written by the test, in UTC.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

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
    std::string Rate(int row, const char* rating, const char* at) {
        const CliRun run = Review({"rate", dictionary, std::to_string(row), rating, "--at", at});
        EXPECT_EQ(run.status, 0) << run.err;
        return run.out;
    }

    TempFolder folder;
    std::string dictionary = folder.Path("Words.gld");
    std::string db = folder.Path("reviews.sqlite3");
};

TEST_F(CliReview, RatingsScheduleAndTheDueWordsAreListed) {
    EXPECT_EQ(Rate(0, "good", "2026-03-02T09:00"), "2026-03-05\n");
    EXPECT_EQ(Rate(1, "easy", "2026-03-02T09:01"), "2026-03-18\n");
    EXPECT_EQ(Rate(2, "again", "2026-03-02T09:02"), "2026-03-02 09:12\n");

    CliRun due = Review({"due", dictionary, "--on", "2026-03-02"});
    EXPECT_EQ(due.status, 0);
    EXPECT_EQ(due.out, "2\tt2\thouse\t2026-03-02\n");
    due = Review({"due", dictionary, "--on", "2026-03-05"});
    EXPECT_EQ(due.out, "2\tt2\thouse\t2026-03-02\n0\tt0\twater\t2026-03-05\n");
    due = Review({"due", dictionary, "--on", "2026-03-01"});
    EXPECT_EQ(due.status, 0);
    EXPECT_EQ(due.out, "");
    EXPECT_EQ(due.err, "No word is due.\n");

    // Relearned the same day, then reviewed on its day: the history goes on.
    EXPECT_EQ(Rate(2, "good", "2026-03-02T09:20"), "2026-03-04\n");
    EXPECT_EQ(Rate(0, "good", "2026-03-05T08:00"), "2026-03-16\n");

    const CliRun stats = Review({"stats", dictionary, "--on", "2026-03-05"});
    EXPECT_EQ(stats.status, 0) << stats.err;
    EXPECT_EQ(stats.out, "new words: 1\n"
                         "learning words: 3\n"
                         "mature words: 0\n"
                         "due today: 1\n"
                         "reviews today: 1\n"
                         "reviews in 30 days: 5\n"
                         "true retention: 100.0% (1 of 1 ratings of words seen on an earlier "
                         "day)\n");
}

TEST_F(CliReview, WordsKeepTheirHistoryWhenTheDictionaryIsSorted) {
    Rate(0, "good", "2026-03-02T09:00");
    Rate(3, "hard", "2026-03-02T09:00");
    const CliRun sort = glyphora::testing::RunCli(
        GLYPHORA_CLI, {"sort", dictionary, "--key", "meaning", "-o", dictionary}, folder);
    ASSERT_EQ(sort.status, 0) << sort.err;
    // beer, bread, house, water.
    const CliRun due = Review({"due", dictionary, "--on", "2026-03-05"});
    EXPECT_EQ(due.out, "0\tt3\tbeer\t2026-03-03\n3\tt0\twater\t2026-03-05\n");
}

TEST_F(CliReview, EachDictionaryFileHasItsOwnHistory) {
    Rate(0, "good", "2026-03-02T09:00");
    const std::string copy = folder.Path("Copy.gld");
    std::filesystem::copy_file(dictionary, copy);
    const CliRun due = Review({"due", copy, "--on", "2026-03-10"});
    EXPECT_EQ(due.out, "");
    // The same file by another path is the same dictionary.
    const CliRun same = Review({"due", folder.path() + "/./Words.gld", "--on", "2026-03-10"});
    EXPECT_EQ(same.out, "0\tt0\twater\t2026-03-05\n");
}

struct BadCall {
    const char* name;
    std::vector<std::string> args; ///< after "review"; FILE stands for the dictionary
    int status;
    const char* message;
};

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
        BadCall{"NoAction", {}, 2, "say due, rate or stats"},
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
        BadCall{"DatabaseDamaged",
                {"stats", "FILE", "--db", "damaged.sqlite3"},
                1,
                "damaged or is not a review database"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

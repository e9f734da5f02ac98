// glyphora-cli review due|rate|stats|bury|suspend|resume: the cards due, a rating, the
// progress figures, and words left out of reviews, with the program's scheduler and store.
//   review due FILE [--db DB] [--on YYYY-MM-DD] [--direction D]   ROW, translit., meaning, day
//   review rate FILE ROW again|hard|good|easy [--db DB] [--at TIME] [--direction D]
//   review stats FILE [--db DB] [--on YYYY-MM-DD] [--direction D]
//   review bury|suspend|resume FILE ROW [--db DB] [--at TIME]
// Each reads the dictionary once without keeping it, and the store only where it must: a
// rating reads and writes its one card by its key, so that it costs the same in any dictionary.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <tuple>

#include "cli/CliSupport.h"
#include "review/FirstRows.h"
#include "review/ReviewLocations.h"
#include "review/ReviewStatistics.h"

namespace glyphora::cli {

namespace {

using namespace glyphora::review;

constexpr std::string_view kCommand = "review";

std::optional<Rating> RatingNamed(std::string_view name) {
    if (name == "again")
        return Rating::Again;
    if (name == "hard")
        return Rating::Hard;
    if (name == "good")
        return Rating::Good;
    if (name == "easy")
        return Rating::Easy;
    return std::nullopt;
}

// --direction: nullopt for "both" (where `both` allows it), the direction otherwise; writing
// unless given.
struct DirectionChoice {
    bool valid = true;
    std::optional<CardDirection> direction = CardDirection::WritingToMeaning;
};

DirectionChoice DirectionOf(const Options& options, bool both) {
    const auto given = options.values.find("--direction");
    if (given == options.values.end())
        return {};
    if (given->second == "writing")
        return {true, CardDirection::WritingToMeaning};
    if (given->second == "meaning")
        return {true, CardDirection::MeaningToWriting};
    if (both && given->second == "both")
        return {true, std::nullopt};
    UsageError(kCommand, "unknown direction '" + given->second +
                             (both ? "' (writing, meaning or both)" : "' (writing or meaning)"));
    return {false, {}};
}

// The moment the command works at: --at, or the end of the --on day, or now.
std::optional<Seconds> MomentOf(const Options& options) {
    if (const auto at = options.values.find("--at"); at != options.values.end()) {
        const auto moment = ParseTime(at->second);
        if (!moment)
            UsageError(kCommand, "'" + at->second + "' is not a time like 2026-03-01T09:30");
        return moment;
    }
    if (const auto on = options.values.find("--on"); on != options.values.end()) {
        const auto day = ParseDay(on->second);
        if (!day) {
            UsageError(kCommand, "'" + on->second + "' is not a date like 2026-03-01");
            return std::nullopt;
        }
        return StartOfLocalDay(*day + 1) - 1;
    }
    return static_cast<Seconds>(std::time(nullptr));
}

std::string DatabasePath(const Options& options) {
    const auto db = options.values.find("--db");
    return db != options.values.end() ? db->second : DefaultReviewDatabasePath(ProgramFolder());
}

// The dictionary as a review looks at it: every row's key hash, and its texts where they lie in
// the file.
struct ScannedDictionary {
    std::optional<LoadedFile> file;
    std::vector<std::uint64_t> hashes;
    std::vector<std::pair<std::string_view, std::string_view>> texts;
};

bool Scan(ScannedDictionary& scanned, const std::string& path) {
    scanned.hashes.reserve(kTableRows);
    scanned.texts.reserve(kTableRows);
    scanned.file = ScanDictionary(path, [&](const RecordView& record) {
        scanned.hashes.push_back(
            RowKeyHash(record[GardinerNotation], record[Transliteration], record[Meaning]));
        scanned.texts.emplace_back(record[Transliteration], record[Meaning]);
    });
    return scanned.file.has_value();
}

// The store for a command that only reads, which creates nothing: nullptr where there is none
// yet (nothing was rated there); a store that cannot be used is reported.
std::unique_ptr<ReviewStore> OpenToRead(const std::string& path, bool& failed) {
    std::string error;
    auto store = ReviewStore::Open(path, error, ReviewStore::Access::Read);
    failed = !store && error != ReviewStore::kMissing;
    if (failed)
        InputError(path, error);
    return store;
}

std::unique_ptr<ReviewStore> OpenToWrite(const std::string& path) {
    std::string error;
    auto store = ReviewStore::Open(path, error);
    if (!store)
        InputError(path, error);
    return store;
}

// The deck of the dictionary `file` in `store` (an empty one, with the default settings, when
// there is no store or it does not know the file).
std::optional<DeckState> DeckOf(ReviewStore* store, const std::string& file, Seconds now) {
    if (!store)
        return DeckState{};
    const auto dictionary = store->FindDictionary(DictionaryIdentity(file));
    auto deck = dictionary ? ReadDeck(*store, *dictionary, now) : std::nullopt;
    if (!deck)
        InputError(store->Path(), store->LastError());
    return deck;
}

// What due and stats read: the direction asked, the dictionary, and its deck in the store.
struct Reading {
    std::optional<CardDirection> direction;
    ScannedDictionary dictionary;
    std::unique_ptr<ReviewStore> store; ///< nullptr where there is none yet
    DeckState deck;
};

// False with `status` set after saying why when something cannot be read.
bool OpenForReading(Reading& reading, const Options& options, Seconds now, int& status) {
    const DirectionChoice choice = DirectionOf(options, true);
    status = kExitUsage;
    if (!choice.valid)
        return false;
    reading.direction = choice.direction;
    status = kExitBadInput;
    const std::string& file = options.positional[0];
    if (!Scan(reading.dictionary, file))
        return false;
    bool failed = false;
    reading.store = OpenToRead(DatabasePath(options), failed);
    if (failed)
        return false;
    auto deck = DeckOf(reading.store.get(), file, now);
    if (!deck)
        return false;
    reading.deck = std::move(*deck);
    return true;
}

int Due(const Options& options, Seconds now) {
    Reading reading;
    int status = kExitOk;
    if (!OpenForReading(reading, options, now, status))
        return status;
    const ScannedDictionary& dictionary = reading.dictionary;
    const DeckState* deck = &reading.deck;
    const std::optional<CardDirection>& asked = reading.direction;

    // The first row of each key, as a review finds a card's word.
    const FirstRows rowOf(dictionary.hashes);
    const ReviewDays days(deck->settings.rolloverHour);
    const Seconds end = days.EndOfDayOf(now);
    const std::int64_t today = days.DayOf(now);
    struct Due {
        Seconds when;
        int row;
        CardDirection direction;
        bool operator<(const Due& other) const {
            return std::tie(when, row, direction) <
                   std::tie(other.when, other.row, other.direction);
        }
    };
    std::vector<Due> due;
    for (const CardSummary& card : deck->cards) {
        if (card.schedule.state == CardState::New || card.schedule.due >= end || card.suspended ||
            card.buriedDay == today || (asked && *asked != card.direction))
            continue;
        if (const int row = rowOf.Find(card.keyHash); row >= 0)
            due.push_back({card.schedule.due, row, card.direction});
    }
    std::sort(due.begin(), due.end());
    std::string out;
    out.reserve(due.size() * 48);
    // The due times come in order: the day's name changes only where a day ends.
    Seconds dayStart = 1, dayEnd = 0;
    std::string dayName;
    for (const Due& d : due) {
        if (d.when < dayStart || d.when >= dayEnd) {
            const std::int64_t day = days.DayOf(d.when);
            dayStart = days.StartOf(day);
            dayEnd = days.StartOf(day + 1);
            dayName = FormatDay(day);
        }
        const auto& [transliteration, meaning] = dictionary.texts[static_cast<std::size_t>(d.row)];
        out.append(std::to_string(d.row)).append(1, '\t').append(transliteration);
        out.append(1, '\t').append(meaning).append(1, '\t').append(dayName);
        if (!asked)
            out.append(d.direction == CardDirection::WritingToMeaning ? "\twriting" : "\tmeaning");
        out.append(1, '\n');
    }
    PrintOutput(out);
    if (due.empty())
        std::fprintf(stderr, "No word is due.\n");
    return kExitOk;
}

// The row ROW, or nullopt after saying that it is none.
std::optional<long long> RowOf(const Options& options) {
    const auto row = ParseNumber(options.positional[1], 0, kLastRow);
    if (!row)
        UsageError(kCommand, "'" + options.positional[1] + "' is not a row number");
    return row;
}

// The key of row `row` of the dictionary, read without keeping the other rows; prints why not.
std::optional<WordKey> KeyOfRow(const Options& options, long long row) {
    const std::string& file = options.positional[0];
    long long at = 0;
    std::optional<WordKey> key;
    const auto scanned = ScanDictionary(file, [&](const RecordView& record) {
        if (at++ == row)
            key = KeyOf(record[GardinerNotation], record[Transliteration], record[Meaning]);
    });
    if (!scanned)
        return std::nullopt;
    if (!key || key->Empty()) {
        InputError(file, "row " + std::to_string(row) + " holds no word");
        return std::nullopt;
    }
    return key;
}

// The word of row ROW, the store and the dictionary's place in it, for a command that writes.
struct Writing {
    WordKey word;
    std::unique_ptr<ReviewStore> store;
    std::int64_t dictionary = 0;
    ReviewSettings settings;
};

// nullopt with `status` set after saying why when the row or the store cannot be had.
std::optional<Writing> OpenForWriting(const Options& options, int& status) {
    Writing writing;
    const auto row = RowOf(options);
    status = kExitUsage;
    if (!row)
        return std::nullopt;
    status = kExitBadInput;
    const auto key = KeyOfRow(options, *row);
    if (!key)
        return std::nullopt;
    writing.word = *key;
    writing.store = OpenToWrite(DatabasePath(options));
    if (!writing.store)
        return std::nullopt;
    const auto dictionary = writing.store->Dictionary(DictionaryIdentity(options.positional[0]));
    const auto settings = writing.store->Settings();
    if (!dictionary || !settings) {
        InputError(writing.store->Path(), writing.store->LastError());
        return std::nullopt;
    }
    writing.dictionary = *dictionary;
    writing.settings = *settings;
    return writing;
}

int Rate(const Options& options, Seconds now) {
    const auto rating = RatingNamed(options.positional[2]);
    if (!rating)
        return UsageError(kCommand, "unknown rating '" + options.positional[2] +
                                        "' (again, hard, good or easy)");
    const DirectionChoice choice = DirectionOf(options, false);
    if (!choice.valid)
        return kExitUsage;
    int status = kExitOk;
    auto writing = OpenForWriting(options, status);
    if (!writing)
        return status;
    const auto saved = writing->store->Rate(writing->dictionary, {writing->word, *choice.direction},
                                            *rating, now, writing->settings.Scheduler());
    if (!saved)
        return InputError(options.positional[0], "row " + options.positional[1] + ": " +
                                                     writing->store->LastError() +
                                                     "; the rating was not saved");
    const CardSchedule& after = saved->after.schedule;
    const std::string next =
        after.scheduledDays > 0 ? FormatDay(LocalDay(after.due)) : FormatLocalTime(after.due);
    std::printf("%s\n", next.c_str());
    return kExitOk;
}

int LeaveOut(const std::string& action, const Options& options, Seconds now) {
    int status = kExitOk;
    auto writing = OpenForWriting(options, status);
    if (!writing)
        return status;
    ReviewStore& store = *writing->store;
    const bool done = action == "bury"
                          ? store.Bury(writing->dictionary, writing->word,
                                       ReviewDays(writing->settings.rolloverHour).DayOf(now))
                          : store.Suspend(writing->dictionary, writing->word, action == "suspend");
    if (!done)
        return InputError(store.Path(), store.LastError());
    return kExitOk;
}

std::string Percent(std::optional<double> share) {
    if (!share)
        return "-";
    char text[16];
    std::snprintf(text, sizeof text, "%.1f%%", *share * 100);
    return text;
}

int Stats(const Options& options, Seconds now) {
    Reading reading;
    int status = kExitOk;
    if (!OpenForReading(reading, options, now, status))
        return status;
    auto& store = reading.store;
    // No store yet: the figures of a dictionary nothing was rated in, from one in memory.
    if (!store)
        store = ReviewStore::OpenInMemory();
    const auto stats =
        ComputeStatistics(*store, reading.deck, reading.dictionary.hashes, now, reading.direction);
    if (!stats)
        return InputError(store->Path(), store->LastError());
    int reviews30 = 0;
    for (const DayCount& day : stats->reviewsPerDay)
        reviews30 += day.count;
    const auto seconds = MeanAnswerSeconds(stats->timePerDay);
    char answer[32] = "-";
    if (seconds)
        std::snprintf(answer, sizeof answer, "%.1f s", *seconds);
    std::string out;
    out += "new words: " + std::to_string(stats->newCards) + "\n";
    out += "learning words: " + std::to_string(stats->learningCards) + "\n";
    out += "mature words: " + std::to_string(stats->matureCards) + "\n";
    out += "due today: " + std::to_string(stats->duePerDay.front().count) + "\n";
    out += "reviews today: " + std::to_string(stats->reviewsPerDay.back().count) + "\n";
    out += "reviews in 30 days: " + std::to_string(reviews30) + "\n";
    out += "true retention: " + Percent(Retention(stats->recalledReviews, stats->seenReviews)) +
           " (" + std::to_string(stats->recalledReviews) + " of " +
           std::to_string(stats->seenReviews) + " ratings of words seen on an earlier day)\n";
    out += "answer time: " + std::string(answer) + " a word in 30 days\n";
    PrintOutput(out);
    return kExitOk;
}

} // namespace

int RunReview(const Args& args) {
    if (args.empty())
        return UsageError(kCommand, "say due, rate, stats, bury, suspend or resume");
    const std::string& action = args[0];
    const Args rest(args.begin() + 1, args.end());
    const bool rate = action == "rate";
    const bool leaveOut = action == "bury" || action == "suspend" || action == "resume";
    if (!rate && !leaveOut && action != "due" && action != "stats")
        return UsageError(kCommand, "unknown action '" + action +
                                        "' (due, rate, stats, bury, suspend or resume)");
    const auto options =
        rate ? ParseOptions(kCommand, rest, {"--db", "--at", "--direction"},
                            {"dictionary file", "row", "rating"})
        : leaveOut
            ? ParseOptions(kCommand, rest, {"--db", "--at"}, {"dictionary file", "row"})
            : ParseOptions(kCommand, rest, {"--db", "--on", "--direction"}, {"dictionary file"});
    if (!options)
        return kExitUsage;
    // SQLite takes an empty name for a temporary database that keeps nothing.
    if (const auto db = options->values.find("--db");
        db != options->values.end() && db->second.empty())
        return UsageError(kCommand, "--db needs the path of a review database");
    const auto now = MomentOf(*options);
    if (!now)
        return kExitUsage;
    if (rate)
        return Rate(*options, *now);
    if (leaveOut)
        return LeaveOut(action, *options, *now);
    return action == "due" ? Due(*options, *now) : Stats(*options, *now);
}

} // namespace glyphora::cli

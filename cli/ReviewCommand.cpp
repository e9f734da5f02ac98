// glyphora-cli review due|rate|stats: the words due, a rating, and the progress figures, with
// the program's scheduler and review store.
//   review due FILE [--db DB] [--on YYYY-MM-DD]          ROW, transliteration, meaning, due day
//   review rate FILE ROW again|hard|good|easy [--db DB] [--at YYYY-MM-DDTHH:MM[:SS][Z]]
//   review stats FILE [--db DB] [--on YYYY-MM-DD]
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>

#include "cli/CliSupport.h"
#include "review/ReviewDeck.h"
#include "review/ReviewLocations.h"
#include "review/ReviewStatistics.h"

namespace glyphora::cli {

namespace {

using namespace glyphora::review;

constexpr std::string_view kCommand = "review";

struct ReviewInput {
    Dictionary dictionary;
    std::vector<WordKey> keys;
    std::unique_ptr<ReviewStore> store;
    DeckState deck;
};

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

// Reads the dictionary and its review state; prints the reason and returns false on failure.
bool Load(ReviewInput& input, const Options& options, Seconds now) {
    const std::string& file = options.positional[0];
    if (!LoadIntoDictionary(input.dictionary, file))
        return false;
    input.keys = KeysOfRows(input.dictionary);
    const auto db = options.values.find("--db");
    const std::string path =
        db != options.values.end() ? db->second : DefaultReviewDatabasePath(ProgramFolder());
    std::string error;
    input.store = ReviewStore::Open(path, error);
    if (!input.store) {
        InputError(path, error);
        return false;
    }
    auto deck = ReadDeck(*input.store, DictionaryIdentity(file), now);
    if (!deck) {
        InputError(path, input.store->LastError());
        return false;
    }
    input.deck = std::move(*deck);
    return true;
}

// The first row of each key, as a review finds a card's word.
std::unordered_map<WordKey, int, WordKeyHash> FirstRows(const std::vector<WordKey>& keys) {
    std::unordered_map<WordKey, int, WordKeyHash> rows;
    for (std::size_t row = 0; row < keys.size(); ++row)
        if (!keys[row].Empty())
            rows.emplace(keys[row], static_cast<int>(row));
    return rows;
}

int Due(const Options& options, Seconds now) {
    ReviewInput input;
    if (!Load(input, options, now))
        return kExitBadInput;
    const Seconds end = StartOfLocalDay(LocalDay(now) + 1);
    const auto rows = FirstRows(input.keys);
    std::vector<std::pair<Seconds, int>> due;
    for (const StoredCard& card : input.deck.cards)
        if (const auto row = rows.find(card.key); row != rows.end() && card.schedule.due < end)
            due.emplace_back(card.schedule.due, row->second);
    std::sort(due.begin(), due.end());
    std::string out;
    for (const auto& [when, row] : due) {
        const WordRecord& word = input.dictionary.Word(row);
        out += std::to_string(row) + "\t" + word[Transliteration] + "\t" + word[Meaning] + "\t" +
               FormatDay(LocalDay(when)) + "\n";
    }
    PrintOutput(out);
    if (due.empty())
        std::fprintf(stderr, "No word is due.\n");
    return kExitOk;
}

int Rate(const Options& options, Seconds now) {
    const auto rating = RatingNamed(options.positional[2]);
    if (!rating)
        return UsageError(kCommand, "unknown rating '" + options.positional[2] +
                                        "' (again, hard, good or easy)");
    const auto row = ParseNumber(options.positional[1], 0, kLastRow);
    if (!row)
        return UsageError(kCommand, "'" + options.positional[1] + "' is not a row number");
    ReviewInput input;
    if (!Load(input, options, now))
        return kExitBadInput;
    const std::string& file = options.positional[0];
    if (*row >= static_cast<long long>(input.keys.size()) ||
        input.keys[static_cast<std::size_t>(*row)].Empty())
        return InputError(file, "row " + std::to_string(*row) + " holds no word");
    const WordKey& key = input.keys[static_cast<std::size_t>(*row)];

    CardSchedule before;
    Seconds introduced = now;
    for (const StoredCard& card : input.deck.cards)
        if (card.key == key) {
            before = card.schedule;
            introduced = card.introduced;
        }
    SchedulerOptions scheduler;
    scheduler.desiredRetention = input.deck.settings.desiredRetention;
    const CardSchedule after = review::Rate(before, *rating, now, scheduler);
    const ReviewRecord record{
        0, now, *rating, before.state, ElapsedDays(before, now), after.scheduledDays};
    if (!input.store->Record(input.deck.dictionary, key, after, introduced, record))
        return InputError(input.store->Path(), input.store->LastError());
    const std::string next =
        after.scheduledDays > 0 ? FormatDay(LocalDay(after.due)) : FormatLocalTime(after.due);
    std::printf("%s\n", next.c_str());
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
    ReviewInput input;
    if (!Load(input, options, now))
        return kExitBadInput;
    const auto stats = ComputeStatistics(*input.store, input.deck, input.keys, now);
    if (!stats)
        return InputError(input.store->Path(), input.store->LastError());
    int reviews30 = 0;
    for (const DayCount& day : stats->reviewsPerDay)
        reviews30 += day.count;
    std::string out;
    out += "new words: " + std::to_string(stats->newWords) + "\n";
    out += "learning words: " + std::to_string(stats->learningWords) + "\n";
    out += "mature words: " + std::to_string(stats->matureWords) + "\n";
    out += "due today: " + std::to_string(stats->duePerDay.front().count) + "\n";
    out += "reviews today: " + std::to_string(stats->reviewsPerDay.back().count) + "\n";
    out += "reviews in 30 days: " + std::to_string(reviews30) + "\n";
    out += "true retention: " + Percent(Retention(stats->recalledReviews, stats->seenReviews)) +
           " (" + std::to_string(stats->recalledReviews) + " of " +
           std::to_string(stats->seenReviews) + " ratings of words seen on an earlier day)\n";
    PrintOutput(out);
    return kExitOk;
}

} // namespace

int RunReview(const Args& args) {
    if (args.empty())
        return UsageError(kCommand, "say due, rate or stats");
    const std::string& action = args[0];
    const Args rest(args.begin() + 1, args.end());
    const bool rate = action == "rate";
    if (!rate && action != "due" && action != "stats")
        return UsageError(kCommand, "unknown action '" + action + "' (due, rate or stats)");
    const auto options =
        rate ? ParseOptions(kCommand, rest, {"--db", "--at"}, {"dictionary file", "row", "rating"})
             : ParseOptions(kCommand, rest, {"--db", "--on"}, {"dictionary file"});
    if (!options)
        return kExitUsage;
    const auto now = MomentOf(*options);
    if (!now)
        return kExitUsage;
    if (rate)
        return Rate(*options, *now);
    return action == "due" ? Due(*options, *now) : Stats(*options, *now);
}

} // namespace glyphora::cli

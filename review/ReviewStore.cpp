// The review database through the SQLite C interface: one connection, WAL, prepared
// statements kept for the life of the connection, PRAGMA user_version migrations, and every
// write in a BEGIN IMMEDIATE transaction after a look at the file's identity.
#include "review/ReviewStore.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <system_error>
#include <thread>
#include <tuple>

namespace glyphora::review {

namespace {

// Schema changes, one step per version: step i brings a database from version i to i + 1.
constexpr const char* kMigrations[] = {
    R"(CREATE TABLE dictionaries (
           id INTEGER PRIMARY KEY,
           path BLOB NOT NULL UNIQUE);
       CREATE TABLE cards (
           id INTEGER PRIMARY KEY,
           dictionary INTEGER NOT NULL REFERENCES dictionaries (id),
           gardiner BLOB NOT NULL,
           transliteration BLOB NOT NULL,
           meaning BLOB NOT NULL,
           state INTEGER NOT NULL,
           stability REAL NOT NULL,
           difficulty REAL NOT NULL,
           due INTEGER NOT NULL,
           last_review INTEGER NOT NULL,
           scheduled_days INTEGER NOT NULL,
           reps INTEGER NOT NULL,
           lapses INTEGER NOT NULL,
           introduced INTEGER NOT NULL,
           UNIQUE (dictionary, gardiner, transliteration, meaning));
       CREATE INDEX cards_by_due ON cards (dictionary, due);
       CREATE INDEX cards_by_introduction ON cards (dictionary, introduced);
       CREATE TABLE reviews (
           id INTEGER PRIMARY KEY,
           card INTEGER NOT NULL REFERENCES cards (id),
           dictionary INTEGER NOT NULL,
           at INTEGER NOT NULL,
           rating INTEGER NOT NULL,
           state_before INTEGER NOT NULL,
           elapsed_days INTEGER NOT NULL,
           scheduled_days INTEGER NOT NULL);
       CREATE INDEX reviews_by_time ON reviews (dictionary, at);
       CREATE TABLE settings (
           name TEXT PRIMARY KEY,
           value TEXT NOT NULL);)",
    // Two directions of a word as two cards, bury and suspend, the answer time of a rating,
    // and the key's hash beside it (filled in by the program: see Migrate). The card table is
    // made anew, as SQLite cannot change a UNIQUE constraint in place.
    R"(CREATE TABLE new_cards (
           id INTEGER PRIMARY KEY,
           dictionary INTEGER NOT NULL REFERENCES dictionaries (id),
           direction INTEGER NOT NULL,
           key_hash INTEGER NOT NULL,
           gardiner BLOB NOT NULL,
           transliteration BLOB NOT NULL,
           meaning BLOB NOT NULL,
           state INTEGER NOT NULL,
           stability REAL NOT NULL,
           difficulty REAL NOT NULL,
           due INTEGER NOT NULL,
           last_review INTEGER NOT NULL,
           scheduled_days INTEGER NOT NULL,
           reps INTEGER NOT NULL,
           lapses INTEGER NOT NULL,
           introduced INTEGER NOT NULL,
           buried_day INTEGER NOT NULL,
           suspended INTEGER NOT NULL,
           UNIQUE (dictionary, gardiner, transliteration, meaning, direction));
       INSERT INTO new_cards
           SELECT id, dictionary, 0, 0, gardiner, transliteration, meaning, state, stability,
                  difficulty, due, last_review, scheduled_days, reps, lapses, introduced, 0, 0
           FROM cards;
       DROP TABLE cards;
       ALTER TABLE new_cards RENAME TO cards;
       CREATE INDEX cards_by_due ON cards (dictionary, due);
       CREATE INDEX cards_by_introduction ON cards (dictionary, introduced);
       ALTER TABLE reviews ADD COLUMN answer_ms INTEGER;
       CREATE INDEX reviews_by_card ON reviews (card);)",
};
static_assert(std::size(kMigrations) == kReviewSchemaVersion);

constexpr const char* kDamaged = "the file is damaged or is not a review database";
constexpr const char* kForeign = "it is another program's database, not a Glyphora review database";

// What the learner is told, by SQLite's primary result code and the system's error.
std::string Reason(int code, sqlite3* db) {
    const int system = db ? sqlite3_system_errno(db) : 0;
    if (system == ENOSPC || system == EDQUOT || (code & 0xff) == SQLITE_FULL)
        return "the disk is full";
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return "the database is in use by another program (locked)";
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return "the database is read-only";
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return kDamaged;
    case SQLITE_CANTOPEN:
        return "the file cannot be opened";
    case SQLITE_IOERR:
        return "the file cannot be read or written";
    default:
        return db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    }
}

// Binds and steps one kept statement; the statement is reset when this goes.
class Query {
public:
    explicit Query(sqlite3_stmt* statement) : s_(statement) {}
    ~Query() {
        if (s_) {
            sqlite3_reset(s_);
            sqlite3_clear_bindings(s_);
        }
    }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    bool Valid() const { return s_ != nullptr; }
    Query& Bind(std::int64_t value) {
        sqlite3_bind_int64(s_, ++index_, value);
        return *this;
    }
    Query& Bind(double value) {
        sqlite3_bind_double(s_, ++index_, value);
        return *this;
    }
    // Texts are the program's bytes, kept exactly as blobs.
    Query& Bind(const std::string& bytes) {
        sqlite3_bind_blob64(s_, ++index_, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
        return *this;
    }
    Query& BindText(std::string_view text) {
        sqlite3_bind_text64(s_, ++index_, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        return *this;
    }
    Query& Bind(const WordKey& key) {
        return Bind(key.gardiner).Bind(key.transliteration).Bind(key.meaning);
    }
    Query& Bind(CardDirection direction) { return Bind(std::int64_t{static_cast<int>(direction)}); }
    Query& BindNull() {
        sqlite3_bind_null(s_, ++index_);
        return *this;
    }
    /// SQLITE_ROW, SQLITE_DONE or an error code.
    int Step() { return sqlite3_step(s_); }

    std::int64_t Int(int column) const { return sqlite3_column_int64(s_, column); }
    double Real(int column) const { return sqlite3_column_double(s_, column); }
    bool IsNull(int column) const { return sqlite3_column_type(s_, column) == SQLITE_NULL; }
    std::string Bytes(int column) const {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(s_, column));
        return data ? std::string(data, static_cast<std::size_t>(sqlite3_column_bytes(s_, column)))
                    : std::string();
    }

private:
    sqlite3_stmt* s_;
    int index_ = 0;
};

CardState StateOf(std::int64_t value) {
    return value >= 0 && value <= 3 ? static_cast<CardState>(value) : CardState::Review;
}

CardDirection DirectionOf(std::int64_t value) {
    return value == 1 ? CardDirection::MeaningToWriting : CardDirection::WritingToMeaning;
}

// The schedule's columns, in this order, from `first` on.
constexpr const char* kScheduleColumns =
    "state, stability, difficulty, due, last_review, scheduled_days, reps, lapses";

CardSchedule ReadSchedule(const Query& row, int first) {
    CardSchedule s;
    s.state = StateOf(row.Int(first));
    s.memory = {row.Real(first + 1), row.Real(first + 2)};
    s.due = row.Int(first + 3);
    s.lastReview = row.Int(first + 4);
    s.scheduledDays = static_cast<int>(row.Int(first + 5));
    s.reps = static_cast<int>(row.Int(first + 6));
    s.lapses = static_cast<int>(row.Int(first + 7));
    return s;
}

Query& BindSchedule(Query& query, const CardSchedule& s) {
    return query.Bind(std::int64_t{static_cast<int>(s.state)})
        .Bind(s.memory.stability)
        .Bind(s.memory.difficulty)
        .Bind(std::int64_t{s.due})
        .Bind(std::int64_t{s.lastReview})
        .Bind(std::int64_t{s.scheduledDays})
        .Bind(std::int64_t{s.reps})
        .Bind(std::int64_t{s.lapses});
}

const std::string kCardColumns =
    std::string("id, gardiner, transliteration, meaning, direction, ") + kScheduleColumns +
    ", introduced, buried_day, suspended";

StoredCard ReadCard(const Query& row) {
    StoredCard card;
    card.id = row.Int(0);
    card.key.word = {row.Bytes(1), row.Bytes(2), row.Bytes(3)};
    card.key.direction = DirectionOf(row.Int(4));
    card.schedule = ReadSchedule(row, 5);
    card.introduced = row.Int(13);
    card.buriedDay = row.Int(14);
    card.suspended = row.Int(15) != 0;
    return card;
}

// A transaction that rolls back unless committed.
class Transaction {
public:
    explicit Transaction(sqlite3* db) : db_(db) {
        began_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~Transaction() {
        if (began_ && !committed_)
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    bool Began() const { return began_; }
    bool Commit() {
        committed_ = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
        return committed_;
    }

private:
    sqlite3* db_;
    bool began_ = false;
    bool committed_ = false;
};

// The first 100 bytes of a SQLite database: its format string, its schema version (offset 60)
// and its application id (offset 68), both big-endian.
struct Header {
    bool sqlite = false;
    std::int32_t applicationId = 0;
};

std::optional<Header> ReadHeader(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char bytes[100] = {};
    if (!in.read(bytes, sizeof bytes))
        return std::nullopt;
    Header header;
    header.sqlite = std::string_view(bytes, 16) == std::string_view("SQLite format 3\0", 16);
    const auto byte = [&](int i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i]));
    };
    header.applicationId =
        static_cast<std::int32_t>(byte(68) << 24 | byte(69) << 16 | byte(70) << 8 | byte(71));
    return header;
}

} // namespace

SchedulerOptions ReviewSettings::Scheduler() const {
    SchedulerOptions options;
    options.desiredRetention = desiredRetention;
    options.learningSteps = learningSteps;
    options.loadBalance = loadBalance;
    options.days = ReviewDays(rolloverHour);
    return options;
}

std::vector<CardDirection> ReviewSettings::Directions() const {
    std::vector<CardDirection> directions;
    if (writingToMeaning || !meaningToWriting)
        directions.push_back(CardDirection::WritingToMeaning);
    if (meaningToWriting)
        directions.push_back(CardDirection::MeaningToWriting);
    return directions;
}

SavedRating RateCard(const std::optional<StoredCard>& before, const CardKey& key, Rating rating,
                     Seconds now, const SchedulerOptions& options, int answerMilliseconds) {
    StoredCard start;
    if (before)
        start = *before;
    else
        start.key = key;
    SavedRating saved;
    saved.before = before;
    saved.after = start;
    saved.after.schedule = Rate(start.schedule, rating, now, options,
                                CardSeed(StableKeyHash(key.word), key.direction));
    if (start.schedule.state == CardState::New)
        saved.after.introduced = now;
    saved.review.card = start.id;
    saved.review.direction = key.direction;
    saved.review.at = now;
    saved.review.rating = rating;
    saved.review.stateBefore = start.schedule.state;
    saved.review.elapsedDays = ElapsedDays(start.schedule, now, options.days);
    saved.review.scheduledDays = saved.after.schedule.scheduledDays;
    saved.review.answerMilliseconds = answerMilliseconds;
    return saved;
}

ReviewStore::ReviewStore(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}

ReviewStore::~ReviewStore() {
    for (auto& [sql, statement] : statements_)
        sqlite3_finalize(statement);
    sqlite3_close(db_);
}

std::unique_ptr<ReviewStore> ReviewStore::Open(const std::string& path, std::string& error,
                                               Access access) {
    // SQLite takes "" for a temporary database that is gone at closing, ratings and all.
    if (path.empty()) {
        error = "no file was named";
        return nullptr;
    }
    // The database is only ever a regular file: never a folder, a device or a pipe.
    struct stat info {};
    const bool exists = ::stat(path.c_str(), &info) == 0;
    if (exists && !S_ISREG(info.st_mode)) {
        error = "it is not a regular file";
        return nullptr;
    }
    if (!exists && access == Access::Read) {
        error = kMissing;
        return nullptr;
    }
    // Another program's file is refused before SQLite opens it: opening may already write.
    if (exists && info.st_size > 0) {
        const auto header = ReadHeader(path);
        if (!header || !header->sqlite) {
            error = kDamaged;
            return nullptr;
        }
        if (header->applicationId != 0 && header->applicationId != kReviewApplicationId) {
            error = kForeign;
            return nullptr;
        }
    }
    if (!exists) {
        const std::filesystem::path folder = std::filesystem::path(path).parent_path();
        std::error_code ignored;
        if (!folder.empty())
            std::filesystem::create_directories(folder, ignored);
    }

    sqlite3* db = nullptr;
    const int opened =
        sqlite3_open_v2(path.c_str(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    std::unique_ptr<ReviewStore> store(new ReviewStore(db, path));
    if (opened != SQLITE_OK) {
        error = Reason(opened, db);
        return nullptr;
    }
    if (!store->Prepare(false)) {
        error = store->error_;
        return nullptr;
    }
    return store;
}

std::unique_ptr<ReviewStore> ReviewStore::OpenInMemory() {
    sqlite3* db = nullptr;
    sqlite3_open_v2(":memory:", &db,
                    SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    std::unique_ptr<ReviewStore> store(new ReviewStore(db, ":memory:"));
    store->Prepare(true);
    return store;
}

bool ReviewStore::Prepare(bool memory) {
    // Waits a little for another program's transaction before calling the database locked.
    sqlite3_busy_timeout(db_, 2000);
    sqlite3_extended_result_codes(db_, 1);
    readOnly_ = sqlite3_db_readonly(db_, "main") == 1;

    // What the file is, read before anything is written to it, in one read transaction: another
    // program setting the same new database up meanwhile is seen before or after, never half.
    // Reading the schema is the first read of the file: a damaged file shows here.
    std::int64_t applicationId = 0, version = 0, objects = 0;
    std::set<std::string> tables;
    Exec("BEGIN");
    const bool read = [&] {
        Query id(Statement("PRAGMA application_id"));
        if (!id.Valid() || id.Step() != SQLITE_ROW)
            return Fail();
        applicationId = id.Int(0);
        Query schema(Statement("PRAGMA user_version"));
        if (!schema.Valid() || schema.Step() != SQLITE_ROW)
            return Fail();
        version = schema.Int(0);
        Query names(Statement("SELECT type, name FROM sqlite_schema"));
        if (!names.Valid())
            return false;
        int step = 0;
        while ((step = names.Step()) == SQLITE_ROW) {
            ++objects;
            if (names.Bytes(0) == "table")
                tables.insert(names.Bytes(1));
        }
        return step == SQLITE_DONE || Fail();
    }();
    sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (!read)
        return false;
    const std::set<std::string> ours{"dictionaries", "cards", "reviews", "settings"};
    // A Glyphora database from before the application id was set has the first schema.
    const bool firstVersion = applicationId == 0 && version == 1 && tables == ours;
    const bool blank = applicationId == 0 && version == 0 && objects == 0;
    if (applicationId != kReviewApplicationId && !firstVersion && !blank) {
        error_ = kForeign;
        return false;
    }
    if (version > kReviewSchemaVersion) {
        error_ = "it was written by a newer version of Glyphora";
        return false;
    }
    if (readOnly_) {
        if (version < kReviewSchemaVersion) {
            error_ = "the database is read-only and of an older version";
            return false;
        }
    } else {
        // WAL: a rating is one small append, and a crash mid-write never damages the file.
        // NORMAL synchronisation keeps every committed rating through a crash of the program.
        if (!memory && !SwitchToWal())
            return false;
        Exec("PRAGMA synchronous = NORMAL");
        if (version < kReviewSchemaVersion && !Migrate())
            return false;
    }
    // After the migration, which drops a table that others refer to.
    Exec("PRAGMA foreign_keys = ON");
    // Room for the cards of a large dictionary, so that a review reads each page once.
    Exec("PRAGMA cache_size = -16384");
    if (!memory) {
        struct stat info {};
        if (::stat(path_.c_str(), &info) == 0) {
            onDisk_ = true;
            device_ = info.st_dev;
            inode_ = info.st_ino;
        }
    }
    return true;
}

// The switch takes a lock without waiting for it: another program switching or setting up the
// same new database at this moment makes it fail at once, so it is tried again for a while.
bool ReviewStore::SwitchToWal() {
    for (int attempt = 0;; ++attempt) {
        const int result =
            sqlite3_exec(db_, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
        if (result == SQLITE_OK)
            return true;
        if ((result & 0xff) != SQLITE_BUSY || attempt >= 200) {
            error_ = Reason(result, db_);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// In one transaction with the version read again inside it: two programs opening a new
// database at once set it up once.
bool ReviewStore::Migrate() {
    Transaction transaction(db_);
    if (!transaction.Began())
        return Fail();
    int version = 0;
    {
        Query schema(Statement("PRAGMA user_version"));
        if (!schema.Valid() || schema.Step() != SQLITE_ROW)
            return Fail();
        version = static_cast<int>(schema.Int(0));
    }
    for (int from = version; from < kReviewSchemaVersion; ++from) {
        if (!Exec(kMigrations[from]))
            return false;
        if (from == 1) {
            // The hashes of the keys, which SQL cannot compute.
            std::vector<std::pair<std::int64_t, std::uint64_t>> hashes;
            sqlite3_stmt* read = nullptr;
            if (sqlite3_prepare_v2(db_, "SELECT id, gardiner, transliteration, meaning FROM cards",
                                   -1, &read, nullptr) != SQLITE_OK)
                return Fail();
            {
                Query rows(read);
                while (rows.Step() == SQLITE_ROW)
                    hashes.emplace_back(
                        rows.Int(0), StableKeyHash({rows.Bytes(1), rows.Bytes(2), rows.Bytes(3)}));
            }
            sqlite3_finalize(read);
            sqlite3_stmt* write = nullptr;
            if (sqlite3_prepare_v2(db_, "UPDATE cards SET key_hash = ? WHERE id = ?", -1, &write,
                                   nullptr) != SQLITE_OK)
                return Fail();
            bool ok = true;
            for (const auto& [id, hash] : hashes) {
                Query update(write);
                ok = ok &&
                     update.Bind(static_cast<std::int64_t>(hash)).Bind(id).Step() == SQLITE_DONE;
            }
            sqlite3_finalize(write);
            if (!ok)
                return Fail();
        }
    }
    const std::string mark = "PRAGMA user_version = " + std::to_string(kReviewSchemaVersion) +
                             "; PRAGMA application_id = " + std::to_string(kReviewApplicationId);
    if (!Exec(mark.c_str()) || !transaction.Commit())
        return Fail();
    return true;
}

bool ReviewStore::Exec(const char* sql) {
    const int result = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) {
        error_ = Reason(result, db_);
        return false;
    }
    return true;
}

bool ReviewStore::Fail() {
    error_ = Reason(sqlite3_extended_errcode(db_), db_);
    return false;
}

std::nullopt_t ReviewStore::Failed() {
    Fail();
    return std::nullopt;
}

sqlite3_stmt* ReviewStore::Statement(const char* sql) {
    for (auto& [text, statement] : statements_)
        if (text == sql)
            return statement;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) !=
        SQLITE_OK) {
        error_ = Reason(sqlite3_errcode(db_), db_);
        return nullptr;
    }
    statements_.emplace_back(sql, statement);
    return statement;
}

bool ReviewStore::StillOurFile() {
    if (!onDisk_ || replaced_)
        return !replaced_;
    struct stat info {};
    if (::stat(path_.c_str(), &info) != 0 || info.st_dev != device_ || info.st_ino != inode_) {
        replaced_ = true;
        error_ = "the file was deleted or replaced by another program while it was open";
        return false;
    }
    return true;
}

bool ReviewStore::InWriteTransaction(const std::function<bool()>& work) {
    if (!StillOurFile())
        return false;
    Transaction transaction(db_);
    if (!transaction.Began())
        return Fail();
    if (!work())
        return false;
    return transaction.Commit() || Fail();
}

std::optional<std::int64_t> ReviewStore::Dictionary(const std::string& identity) {
    const auto found = FindDictionary(identity);
    if (!found || *found != 0)
        return found;
    if (!StillOurFile())
        return std::nullopt;
    // Another program may add it at the same moment: the row is the same either way.
    Query add(Statement("INSERT INTO dictionaries (path) VALUES (?) ON CONFLICT (path) DO "
                        "UPDATE SET path = excluded.path RETURNING id"));
    if (!add.Valid() || add.Bind(identity).Step() != SQLITE_ROW)
        return Failed();
    return add.Int(0);
}

std::optional<std::int64_t> ReviewStore::FindDictionary(const std::string& identity) {
    Query find(Statement("SELECT id FROM dictionaries WHERE path = ?"));
    if (!find.Valid())
        return std::nullopt;
    const int step = find.Bind(identity).Step();
    if (step == SQLITE_ROW)
        return find.Int(0);
    if (step != SQLITE_DONE)
        return Failed();
    return std::int64_t{0};
}

std::optional<std::vector<StoredDictionary>> ReviewStore::Dictionaries() {
    Query query(
        Statement("SELECT d.id, d.path, (SELECT count(*) FROM cards c WHERE "
                  "c.dictionary = d.id AND c.state != 0) FROM dictionaries d ORDER BY d.id"));
    if (!query.Valid())
        return std::nullopt;
    std::vector<StoredDictionary> dictionaries;
    int step = 0;
    while ((step = query.Step()) == SQLITE_ROW)
        dictionaries.push_back({query.Int(0), query.Bytes(1), static_cast<int>(query.Int(2))});
    if (step != SQLITE_DONE)
        return Failed();
    return dictionaries;
}

std::optional<int> ReviewStore::CardsMatching(std::int64_t dictionary,
                                              const std::vector<std::uint64_t>& sortedHashes) {
    Query query(Statement("SELECT key_hash FROM cards WHERE dictionary = ? AND state != 0"));
    if (!query.Valid())
        return std::nullopt;
    query.Bind(dictionary);
    int matching = 0, step = 0;
    while ((step = query.Step()) == SQLITE_ROW)
        matching += std::binary_search(sortedHashes.begin(), sortedHashes.end(),
                                       static_cast<std::uint64_t>(query.Int(0)));
    if (step != SQLITE_DONE)
        return Failed();
    return matching;
}

bool ReviewStore::CopyHistory(std::int64_t from, const std::string& identity) {
    return InWriteTransaction([&] {
        const auto to = Dictionary(identity);
        if (!to)
            return false;
        if (*to == from)
            return true;
        // The target's cards of the same words give way: the file now holds these words as
        // they were learnt here.
        const char* const steps[] = {
            "DELETE FROM reviews WHERE card IN (SELECT t.id FROM cards t JOIN cards f ON "
            "f.dictionary = ?1 AND t.dictionary = ?2 AND f.direction = t.direction AND "
            "f.gardiner = t.gardiner AND f.transliteration = t.transliteration AND "
            "f.meaning = t.meaning)",
            "DELETE FROM cards WHERE id IN (SELECT t.id FROM cards t JOIN cards f ON "
            "f.dictionary = ?1 AND t.dictionary = ?2 AND f.direction = t.direction AND "
            "f.gardiner = t.gardiner AND f.transliteration = t.transliteration AND "
            "f.meaning = t.meaning)",
            "INSERT INTO cards (dictionary, direction, key_hash, gardiner, transliteration, "
            "meaning, state, stability, difficulty, due, last_review, scheduled_days, reps, "
            "lapses, introduced, buried_day, suspended) SELECT ?2, direction, key_hash, "
            "gardiner, transliteration, meaning, state, stability, difficulty, due, "
            "last_review, scheduled_days, reps, lapses, introduced, buried_day, suspended "
            "FROM cards WHERE dictionary = ?1",
            "INSERT INTO reviews (card, dictionary, at, rating, state_before, elapsed_days, "
            "scheduled_days, answer_ms) SELECT t.id, ?2, r.at, r.rating, r.state_before, "
            "r.elapsed_days, r.scheduled_days, r.answer_ms FROM reviews r JOIN cards f ON "
            "f.id = r.card JOIN cards t ON t.dictionary = ?2 AND t.direction = f.direction AND "
            "t.gardiner = f.gardiner AND t.transliteration = f.transliteration AND "
            "t.meaning = f.meaning WHERE r.dictionary = ?1 ORDER BY r.id",
        };
        for (const char* sql : steps) {
            Query step(Statement(sql));
            if (!step.Valid())
                return false;
            if (step.Bind(from).Bind(*to).Step() != SQLITE_DONE)
                return Fail();
        }
        return true;
    });
}

bool ReviewStore::MoveHistory(std::int64_t from, const std::string& identity) {
    return InWriteTransaction([&] {
        const auto to = FindDictionary(identity);
        if (!to)
            return false;
        if (*to == from)
            return true;
        if (*to != 0) {
            Query count(Statement("SELECT count(*) FROM cards WHERE dictionary = ?"));
            if (!count.Valid() || count.Bind(*to).Step() != SQLITE_ROW)
                return Fail();
            if (count.Int(0) > 0) {
                error_ = "that file has a review history of its own";
                return false;
            }
            Query remove(Statement("DELETE FROM dictionaries WHERE id = ?"));
            if (!remove.Valid() || remove.Bind(*to).Step() != SQLITE_DONE)
                return Fail();
        }
        Query move(Statement("UPDATE dictionaries SET path = ? WHERE id = ?"));
        return move.Valid() && (move.Bind(identity).Bind(from).Step() == SQLITE_DONE || Fail());
    });
}

std::optional<std::vector<CardSummary>> ReviewStore::Cards(std::int64_t dictionary) {
    static const std::string sql =
        // All of a dictionary's cards: a plain scan in id order beats any index here.
        std::string("SELECT id, key_hash, direction, ") + kScheduleColumns +
        ", introduced, buried_day, suspended FROM cards NOT INDEXED WHERE dictionary = ?";
    Query query(Statement(sql.c_str()));
    if (!query.Valid())
        return std::nullopt;
    query.Bind(dictionary);
    std::vector<CardSummary> cards;
    // Room for the cards at once: one allocation, not a growing copy of a large vector.
    {
        Query count(Statement("SELECT count(*) FROM cards WHERE dictionary = ?"));
        if (count.Valid() && count.Bind(dictionary).Step() == SQLITE_ROW)
            cards.reserve(static_cast<std::size_t>(count.Int(0)));
    }
    int step = 0;
    while ((step = query.Step()) == SQLITE_ROW) {
        CardSummary& card = cards.emplace_back();
        card.id = query.Int(0);
        card.keyHash = static_cast<std::uint64_t>(query.Int(1));
        card.direction = DirectionOf(query.Int(2));
        card.schedule = ReadSchedule(query, 3);
        card.introduced = query.Int(11);
        card.buriedDay = query.Int(12);
        card.suspended = query.Int(13) != 0;
    }
    if (step != SQLITE_DONE)
        return Failed();
    return cards;
}

std::optional<std::optional<StoredCard>> ReviewStore::Card(std::int64_t dictionary,
                                                           const CardKey& key) {
    static const std::string sql = "SELECT " + kCardColumns +
                                   " FROM cards WHERE dictionary = ? AND gardiner = ? AND "
                                   "transliteration = ? AND meaning = ? AND direction = ?";
    Query query(Statement(sql.c_str()));
    if (!query.Valid())
        return std::nullopt;
    const int step = query.Bind(dictionary).Bind(key.word).Bind(key.direction).Step();
    if (step == SQLITE_ROW)
        return std::optional<StoredCard>(ReadCard(query));
    if (step != SQLITE_DONE)
        return Failed();
    return std::optional<StoredCard>();
}

std::optional<std::optional<StoredCard>> ReviewStore::CardById(std::int64_t id) {
    static const std::string sql = "SELECT " + kCardColumns + " FROM cards WHERE id = ?";
    Query query(Statement(sql.c_str()));
    if (!query.Valid())
        return std::nullopt;
    const int step = query.Bind(id).Step();
    if (step == SQLITE_ROW)
        return std::optional<StoredCard>(ReadCard(query));
    if (step != SQLITE_DONE)
        return Failed();
    return std::optional<StoredCard>();
}

std::optional<std::int64_t> ReviewStore::SaveCard(std::int64_t dictionary, const StoredCard& card) {
    static const std::string sql =
        std::string("INSERT INTO cards (dictionary, direction, key_hash, gardiner, "
                    "transliteration, meaning, ") +
        kScheduleColumns +
        ", introduced, buried_day, suspended) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?, ?, ?) ON CONFLICT (dictionary, gardiner, transliteration, meaning, direction) DO "
        "UPDATE SET state = excluded.state, stability = excluded.stability, "
        "difficulty = excluded.difficulty, due = excluded.due, "
        "last_review = excluded.last_review, scheduled_days = excluded.scheduled_days, "
        "reps = excluded.reps, lapses = excluded.lapses, introduced = excluded.introduced, "
        "buried_day = excluded.buried_day, suspended = excluded.suspended RETURNING id";
    Query save(Statement(sql.c_str()));
    if (!save.Valid())
        return std::nullopt;
    save.Bind(dictionary)
        .Bind(card.key.direction)
        .Bind(static_cast<std::int64_t>(StableKeyHash(card.key.word)))
        .Bind(card.key.word);
    BindSchedule(save, card.schedule)
        .Bind(std::int64_t{card.introduced})
        .Bind(std::int64_t{card.buriedDay})
        .Bind(std::int64_t{card.suspended ? 1 : 0});
    if (save.Step() != SQLITE_ROW)
        return Failed();
    return save.Int(0);
}

std::optional<SavedRating> ReviewStore::Rate(std::int64_t dictionary, const CardKey& key,
                                             Rating rating, Seconds now,
                                             const SchedulerOptions& options,
                                             int answerMilliseconds) {
    std::optional<SavedRating> result;
    const bool done = InWriteTransaction([&] {
        const auto current = Card(dictionary, key);
        if (!current)
            return false;
        if (*current && now < (*current)->schedule.lastReview) {
            error_ = "the word was last rated at " +
                     FormatLocalTime((*current)->schedule.lastReview) + ", later than this rating";
            return false;
        }
        SavedRating saved = RateCard(*current, key, rating, now, options, answerMilliseconds);
        const auto id = SaveCard(dictionary, saved.after);
        if (!id)
            return false;
        saved.after.id = *id;
        saved.review.card = *id;
        Query log(Statement("INSERT INTO reviews (card, dictionary, at, rating, state_before, "
                            "elapsed_days, scheduled_days, answer_ms) VALUES (?, ?, ?, ?, ?, ?, ?, "
                            "?) RETURNING id"));
        if (!log.Valid())
            return false;
        log.Bind(*id)
            .Bind(dictionary)
            .Bind(std::int64_t{now})
            .Bind(std::int64_t{static_cast<int>(rating)})
            .Bind(std::int64_t{static_cast<int>(saved.review.stateBefore)})
            .Bind(std::int64_t{saved.review.elapsedDays})
            .Bind(std::int64_t{saved.review.scheduledDays});
        if (answerMilliseconds >= 0)
            log.Bind(std::int64_t{answerMilliseconds});
        else
            log.BindNull();
        if (log.Step() != SQLITE_ROW)
            return Fail();
        saved.review.id = log.Int(0);
        result = std::move(saved);
        return true;
    });
    if (!done)
        return std::nullopt;
    return result;
}

bool ReviewStore::Undo(std::int64_t dictionary, const SavedRating& rating) {
    return InWriteTransaction([&] {
        const auto current = CardById(rating.after.id);
        if (!current)
            return false;
        if (!*current || (*current)->schedule != rating.after.schedule) {
            error_ = "the word was rated again since, here or in another program";
            return false;
        }
        Query forget(Statement("DELETE FROM reviews WHERE id = ? AND card = ?"));
        if (!forget.Valid() ||
            forget.Bind(rating.review.id).Bind(rating.after.id).Step() != SQLITE_DONE)
            return Fail();
        if (!rating.before || rating.before->id == 0) {
            Query remove(Statement("DELETE FROM cards WHERE id = ? AND dictionary = ?"));
            return remove.Valid() &&
                   (remove.Bind(rating.after.id).Bind(dictionary).Step() == SQLITE_DONE || Fail());
        }
        // The schedule as it was; a bury or a suspension since stays.
        static const std::string sql = std::string("UPDATE cards SET (") + kScheduleColumns +
                                       ", introduced) = (?, ?, ?, ?, ?, ?, ?, ?, ?) WHERE id = ?";
        Query restore(Statement(sql.c_str()));
        if (!restore.Valid())
            return false;
        BindSchedule(restore, rating.before->schedule)
            .Bind(std::int64_t{rating.before->introduced})
            .Bind(rating.after.id);
        return restore.Step() == SQLITE_DONE || Fail();
    });
}

bool ReviewStore::Bury(std::int64_t dictionary, const WordKey& word, std::int64_t day) {
    return InWriteTransaction([&] {
        for (CardDirection direction : kBothDirections) {
            const auto current = Card(dictionary, {word, direction});
            if (!current)
                return false;
            StoredCard card = current->value_or(StoredCard{0, {word, direction}, {}, 0, 0, false});
            card.buriedDay = day;
            if (!SaveCard(dictionary, card))
                return false;
        }
        return true;
    });
}

bool ReviewStore::Suspend(std::int64_t dictionary, const WordKey& word, bool suspended) {
    return InWriteTransaction([&] {
        for (CardDirection direction : kBothDirections) {
            const auto current = Card(dictionary, {word, direction});
            if (!current)
                return false;
            // Resuming a word never rated leaves no card behind.
            if (!*current && !suspended)
                continue;
            StoredCard card = current->value_or(StoredCard{0, {word, direction}, {}, 0, 0, false});
            card.suspended = suspended;
            if (!SaveCard(dictionary, card))
                return false;
        }
        return true;
    });
}

bool ReviewStore::Rekey(std::int64_t dictionary,
                        const std::vector<std::pair<WordKey, WordKey>>& moves) {
    return InWriteTransaction([&] {
        for (const CardDirection direction : kBothDirections) {
            // The moves whose old key has a card, and the keys that have one.
            std::vector<std::pair<WordKey, WordKey>> kept;
            std::set<std::tuple<std::string, std::string, std::string>> carded;
            const auto key = [](const WordKey& k) {
                return std::make_tuple(k.gardiner, k.transliteration, k.meaning);
            };
            for (const auto& [from, to] : moves) {
                for (const WordKey* word : {&from, &to}) {
                    const auto card = Card(dictionary, {*word, direction});
                    if (!card)
                        return false;
                    if (*card)
                        carded.insert(key(*word));
                }
                if (carded.contains(key(from)))
                    kept.emplace_back(from, to);
            }
            // Left out until none is: a move to a key taken by an earlier move, or by a card that
            // does not move away.
            for (bool dropped = true; dropped;) {
                dropped = false;
                std::set<std::tuple<std::string, std::string, std::string>> froms, targets;
                for (const auto& move : kept)
                    froms.insert(key(move.first));
                for (auto move = kept.begin(); move != kept.end(); ++move)
                    if (!targets.insert(key(move->second)).second ||
                        (carded.contains(key(move->second)) &&
                         !froms.contains(key(move->second)))) {
                        kept.erase(move);
                        dropped = true;
                        break;
                    }
            }
            // Through keys no word has (a first byte no text starts with), so that two words
            // can trade theirs.
            for (std::size_t i = 0; i < kept.size(); ++i) {
                Query step(Statement("UPDATE cards SET gardiner = ? WHERE dictionary = ? AND "
                                     "gardiner = ? AND transliteration = ? AND meaning = ? AND "
                                     "direction = ?"));
                if (!step.Valid() || step.Bind("\x01moving " + std::to_string(i))
                                             .Bind(dictionary)
                                             .Bind(kept[i].first)
                                             .Bind(direction)
                                             .Step() != SQLITE_DONE)
                    return Fail();
            }
            for (std::size_t i = 0; i < kept.size(); ++i) {
                const WordKey& to = kept[i].second;
                Query step(Statement("UPDATE cards SET gardiner = ?, transliteration = ?, "
                                     "meaning = ?, key_hash = ? WHERE dictionary = ? AND "
                                     "gardiner = ? AND direction = ?"));
                if (!step.Valid() || step.Bind(to)
                                             .Bind(static_cast<std::int64_t>(StableKeyHash(to)))
                                             .Bind(dictionary)
                                             .Bind("\x01moving " + std::to_string(i))
                                             .Bind(direction)
                                             .Step() != SQLITE_DONE)
                    return Fail();
            }
        }
        return true;
    });
}

std::optional<std::vector<ReviewRecord>> ReviewStore::Reviews(std::int64_t dictionary, Seconds from,
                                                              Seconds to) {
    Query query(Statement(
        "SELECT r.id, r.card, c.direction, r.at, r.rating, r.state_before, r.elapsed_days, "
        "r.scheduled_days, r.answer_ms FROM reviews r JOIN cards c ON c.id = r.card "
        "WHERE r.dictionary = ? AND r.at >= ? AND r.at < ? ORDER BY r.at, r.id"));
    if (!query.Valid())
        return std::nullopt;
    query.Bind(dictionary).Bind(std::int64_t{from}).Bind(std::int64_t{to});
    std::vector<ReviewRecord> reviews;
    int step = 0;
    while ((step = query.Step()) == SQLITE_ROW) {
        ReviewRecord r;
        r.id = query.Int(0);
        r.card = query.Int(1);
        r.direction = DirectionOf(query.Int(2));
        r.at = query.Int(3);
        const auto rating = query.Int(4);
        r.rating = rating >= 1 && rating <= 4 ? static_cast<Rating>(rating) : Rating::Good;
        const auto state = query.Int(5);
        r.stateBefore = state >= 0 && state <= 3 ? static_cast<CardState>(state) : CardState::New;
        r.elapsedDays = static_cast<int>(query.Int(6));
        r.scheduledDays = static_cast<int>(query.Int(7));
        r.answerMilliseconds = query.IsNull(8) ? -1 : static_cast<int>(query.Int(8));
        reviews.push_back(r);
    }
    if (step != SQLITE_DONE)
        return Failed();
    return reviews;
}

namespace {

// A whole number in [low, high], or nullopt.
std::optional<int> Number(const std::string& value, int low, int high) {
    int number = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (ec != std::errc() || end != value.data() + value.size() || number < low || number > high)
        return std::nullopt;
    return number;
}

} // namespace

std::optional<ReviewSettings> ReviewStore::Settings() {
    Query query(Statement("SELECT name, value FROM settings"));
    if (!query.Valid())
        return std::nullopt;
    ReviewSettings settings;
    int step = 0;
    while ((step = query.Step()) == SQLITE_ROW) {
        const std::string name = query.Bytes(0);
        const std::string value = query.Bytes(1);
        // A value that does not read keeps its default.
        if (name == "new_words_per_day") {
            settings.newWordsPerDay = Number(value, 0, 99999).value_or(settings.newWordsPerDay);
        } else if (name == "reviews_per_day") {
            settings.reviewsPerDay = Number(value, 0, 999999).value_or(settings.reviewsPerDay);
        } else if (name == "rollover_hour") {
            settings.rolloverHour = Number(value, 0, 23).value_or(settings.rolloverHour);
        } else if (name == "hide_glyphs") {
            settings.hideGlyphs = value == "1";
        } else if (name == "load_balance") {
            settings.loadBalance = value != "0";
        } else if (name == "learning_steps") {
            settings.learningSteps = ParseLearningSteps(value);
        } else if (name == "directions") {
            settings.writingToMeaning = value != "meaning";
            settings.meaningToWriting = value == "meaning" || value == "both";
        } else if (name == "desired_retention") {
            double number = 0;
            const auto [end, ec] =
                std::from_chars(value.data(), value.data() + value.size(), number);
            if (ec == std::errc() && end == value.data() + value.size() && number > 0 && number < 1)
                settings.desiredRetention = number;
        }
    }
    if (step != SQLITE_DONE)
        return Failed();
    return settings;
}

bool ReviewStore::SaveSettings(const ReviewSettings& settings) {
    return InWriteTransaction([&] {
        char retention[32];
        char* end =
            std::to_chars(retention, retention + sizeof retention, settings.desiredRetention).ptr;
        const auto& steps = settings.learningSteps;
        const std::pair<const char*, std::string> values[] = {
            {"new_words_per_day", std::to_string(settings.newWordsPerDay)},
            {"desired_retention", std::string(retention, end)},
            {"hide_glyphs", settings.hideGlyphs ? "1" : "0"},
            {"rollover_hour", std::to_string(settings.rolloverHour)},
            {"reviews_per_day", std::to_string(settings.reviewsPerDay)},
            {"learning_steps", FormatLearningSteps(steps)},
            {"load_balance", settings.loadBalance ? "1" : "0"},
            {"directions", settings.meaningToWriting
                               ? (settings.writingToMeaning ? "both" : "meaning")
                               : "writing"},
        };
        for (const auto& [name, value] : values) {
            Query save(Statement("INSERT INTO settings (name, value) VALUES (?, ?) "
                                 "ON CONFLICT (name) DO UPDATE SET value = excluded.value"));
            if (!save.Valid())
                return false;
            if (save.BindText(name).BindText(value).Step() != SQLITE_DONE)
                return Fail();
        }
        return true;
    });
}

bool ReviewStore::LimitSize(int pages) {
    return Exec(("PRAGMA max_page_count = " + std::to_string(pages)).c_str());
}

} // namespace glyphora::review

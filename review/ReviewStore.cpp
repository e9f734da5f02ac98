// The review database through the SQLite C interface: one connection, WAL, prepared
// statements kept for the life of the connection, and PRAGMA user_version migrations.
#include "review/ReviewStore.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <charconv>
#include <filesystem>
#include <system_error>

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
};
static_assert(std::size(kMigrations) == kReviewSchemaVersion);

// What the learner is told, by SQLite's primary result code.
std::string Reason(int code, sqlite3* db) {
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return "the database is in use by another program (locked)";
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return "the database is read-only";
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return "the file is damaged or is not a review database";
    case SQLITE_FULL:
        return "the disk is full";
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
    /// SQLITE_ROW, SQLITE_DONE or an error code.
    int Step() { return sqlite3_step(s_); }

    std::int64_t Int(int column) const { return sqlite3_column_int64(s_, column); }
    double Real(int column) const { return sqlite3_column_double(s_, column); }
    std::string Bytes(int column) const {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(s_, column));
        return data ? std::string(data, static_cast<std::size_t>(sqlite3_column_bytes(s_, column)))
                    : std::string();
    }

private:
    sqlite3_stmt* s_;
    int index_ = 0;
};

constexpr const char* kCardColumns =
    "id, gardiner, transliteration, meaning, state, stability, difficulty, due, last_review, "
    "scheduled_days, reps, lapses, introduced";

StoredCard ReadCard(const Query& row) {
    StoredCard card;
    card.id = row.Int(0);
    card.key = {row.Bytes(1), row.Bytes(2), row.Bytes(3)};
    CardSchedule& s = card.schedule;
    const auto state = row.Int(4);
    s.state = state >= 0 && state <= 3 ? static_cast<CardState>(state) : CardState::Review;
    s.memory = {row.Real(5), row.Real(6)};
    s.due = row.Int(7);
    s.lastReview = row.Int(8);
    s.scheduledDays = static_cast<int>(row.Int(9));
    s.reps = static_cast<int>(row.Int(10));
    s.lapses = static_cast<int>(row.Int(11));
    card.introduced = row.Int(12);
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

} // namespace

ReviewStore::ReviewStore(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}

ReviewStore::~ReviewStore() {
    for (auto& [sql, statement] : statements_)
        sqlite3_finalize(statement);
    sqlite3_close(db_);
}

std::unique_ptr<ReviewStore> ReviewStore::Open(const std::string& path, std::string& error) {
    // The database is only ever a regular file: never a folder, a device or a pipe.
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        error = "it is not a regular file";
        return nullptr;
    }
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ignored;
    if (!folder.empty())
        std::filesystem::create_directories(folder, ignored);

    sqlite3* db = nullptr;
    const int opened =
        sqlite3_open_v2(path.c_str(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    std::unique_ptr<ReviewStore> store(new ReviewStore(db, path));
    if (opened != SQLITE_OK) {
        error = Reason(opened, db);
        return nullptr;
    }
    if (!store->Prepare()) {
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
    store->Prepare();
    return store;
}

bool ReviewStore::Prepare() {
    // Waits a little for another program's transaction before calling the database locked.
    sqlite3_busy_timeout(db_, 2000);
    sqlite3_extended_result_codes(db_, 1);
    readOnly_ = sqlite3_db_readonly(db_, "main") == 1;
    // Reading the schema version is the first read of the file: a damaged file shows here.
    if (!Exec("PRAGMA foreign_keys = ON"))
        return false;
    // Room for the cards of a large dictionary, so that a review reads each page once.
    Exec("PRAGMA cache_size = -16384");
    int found = 0;
    {
        Query version(Statement("PRAGMA user_version"));
        if (!version.Valid() || version.Step() != SQLITE_ROW)
            return Fail();
        found = static_cast<int>(version.Int(0));
    }
    if (found > kReviewSchemaVersion) {
        error_ = "it was written by a newer version of Glyphora";
        return false;
    }
    if (!readOnly_) {
        // WAL: a rating is one small append, and a crash mid-write never damages the file.
        // NORMAL synchronisation keeps every committed rating through a crash of the program.
        Exec("PRAGMA journal_mode = WAL");
        Exec("PRAGMA synchronous = NORMAL");
        if (found < kReviewSchemaVersion && !Migrate(found))
            return false;
    } else if (found < kReviewSchemaVersion) {
        error_ = "the database is read-only and of an older version";
        return false;
    }
    // Check that the tables can be read: a file of another kind fails here rather than later.
    Query probe(Statement("SELECT count(*) FROM settings"));
    if (!probe.Valid() || probe.Step() != SQLITE_ROW)
        return Fail();
    return true;
}

bool ReviewStore::Migrate(int version) {
    for (int from = version; from < kReviewSchemaVersion; ++from) {
        Transaction transaction(db_);
        if (!transaction.Began())
            return Fail();
        const std::string bump = "PRAGMA user_version = " + std::to_string(from + 1);
        if (!Exec(kMigrations[from]) || !Exec(bump.c_str()) || !transaction.Commit())
            return Fail();
    }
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
    error_ = Reason(sqlite3_errcode(db_), db_);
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

std::optional<std::int64_t> ReviewStore::Dictionary(const std::string& identity) {
    static const char* const kFind = "SELECT id FROM dictionaries WHERE path = ?";
    {
        Query find(Statement(kFind));
        if (!find.Valid())
            return std::nullopt;
        const int step = find.Bind(identity).Step();
        if (step == SQLITE_ROW)
            return find.Int(0);
        if (step != SQLITE_DONE)
            return Failed();
    }
    Query add(Statement("INSERT INTO dictionaries (path) VALUES (?) RETURNING id"));
    if (!add.Valid() || add.Bind(identity).Step() != SQLITE_ROW)
        return Failed();
    return add.Int(0);
}

std::optional<std::vector<StoredCard>> ReviewStore::Cards(std::int64_t dictionary) {
    static const std::string sql =
        // All of a dictionary's cards: a plain scan in id order beats any index here.
        std::string("SELECT ") + kCardColumns + " FROM cards NOT INDEXED WHERE dictionary = ?";
    Query query(Statement(sql.c_str()));
    if (!query.Valid())
        return std::nullopt;
    query.Bind(dictionary);
    std::vector<StoredCard> cards;
    int step = 0;
    while ((step = query.Step()) == SQLITE_ROW)
        cards.push_back(ReadCard(query));
    if (step != SQLITE_DONE)
        return Failed();
    return cards;
}

std::optional<std::optional<StoredCard>> ReviewStore::Card(std::int64_t dictionary,
                                                           const WordKey& key) {
    static const std::string sql = std::string("SELECT ") + kCardColumns +
                                   " FROM cards WHERE dictionary = ? AND gardiner = ? AND "
                                   "transliteration = ? AND meaning = ?";
    Query query(Statement(sql.c_str()));
    if (!query.Valid())
        return std::nullopt;
    const int step = query.Bind(dictionary).Bind(key).Step();
    if (step == SQLITE_ROW)
        return std::optional<StoredCard>(ReadCard(query));
    if (step != SQLITE_DONE)
        return Failed();
    return std::optional<StoredCard>();
}

std::optional<std::int64_t> ReviewStore::Record(std::int64_t dictionary, const WordKey& key,
                                                const CardSchedule& after, Seconds introduced,
                                                const ReviewRecord& review) {
    Transaction transaction(db_);
    if (!transaction.Began())
        return Failed();
    std::int64_t card = 0;
    {
        Query save(Statement(
            "INSERT INTO cards (dictionary, gardiner, transliteration, meaning, state, stability, "
            "difficulty, due, last_review, scheduled_days, reps, lapses, introduced) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
            "ON CONFLICT (dictionary, gardiner, transliteration, meaning) DO UPDATE SET "
            "state = excluded.state, stability = excluded.stability, "
            "difficulty = excluded.difficulty, due = excluded.due, "
            "last_review = excluded.last_review, scheduled_days = excluded.scheduled_days, "
            "reps = excluded.reps, lapses = excluded.lapses RETURNING id"));
        if (!save.Valid())
            return std::nullopt;
        save.Bind(dictionary)
            .Bind(key)
            .Bind(std::int64_t{static_cast<int>(after.state)})
            .Bind(after.memory.stability)
            .Bind(after.memory.difficulty)
            .Bind(std::int64_t{after.due})
            .Bind(std::int64_t{after.lastReview})
            .Bind(std::int64_t{after.scheduledDays})
            .Bind(std::int64_t{after.reps})
            .Bind(std::int64_t{after.lapses})
            .Bind(std::int64_t{introduced});
        if (save.Step() != SQLITE_ROW)
            return Failed();
        card = save.Int(0);
    }
    {
        Query log(Statement("INSERT INTO reviews (card, dictionary, at, rating, state_before, "
                            "elapsed_days, scheduled_days) VALUES (?, ?, ?, ?, ?, ?, ?)"));
        if (!log.Valid())
            return std::nullopt;
        log.Bind(card)
            .Bind(dictionary)
            .Bind(std::int64_t{review.at})
            .Bind(std::int64_t{static_cast<int>(review.rating)})
            .Bind(std::int64_t{static_cast<int>(review.stateBefore)})
            .Bind(std::int64_t{review.elapsedDays})
            .Bind(std::int64_t{review.scheduledDays});
        if (log.Step() != SQLITE_DONE)
            return Failed();
    }
    if (!transaction.Commit())
        return Failed();
    return card;
}

bool ReviewStore::Rekey(std::int64_t dictionary, const WordKey& from, const WordKey& to) {
    Query move(Statement("UPDATE OR IGNORE cards SET gardiner = ?, transliteration = ?, "
                         "meaning = ? WHERE dictionary = ? AND gardiner = ? AND "
                         "transliteration = ? AND meaning = ?"));
    if (!move.Valid())
        return false;
    if (move.Bind(to).Bind(dictionary).Bind(from).Step() != SQLITE_DONE)
        return Fail();
    return true;
}

std::optional<std::vector<ReviewRecord>> ReviewStore::Reviews(std::int64_t dictionary, Seconds from,
                                                              Seconds to) {
    Query query(Statement("SELECT card, at, rating, state_before, elapsed_days, scheduled_days "
                          "FROM reviews WHERE dictionary = ? AND at >= ? AND at < ? "
                          "ORDER BY at, id"));
    if (!query.Valid())
        return std::nullopt;
    query.Bind(dictionary).Bind(std::int64_t{from}).Bind(std::int64_t{to});
    std::vector<ReviewRecord> reviews;
    int step = 0;
    while ((step = query.Step()) == SQLITE_ROW) {
        ReviewRecord r;
        r.card = query.Int(0);
        r.at = query.Int(1);
        const auto rating = query.Int(2);
        r.rating = rating >= 1 && rating <= 4 ? static_cast<Rating>(rating) : Rating::Good;
        const auto state = query.Int(3);
        r.stateBefore = state >= 0 && state <= 3 ? static_cast<CardState>(state) : CardState::New;
        r.elapsedDays = static_cast<int>(query.Int(4));
        r.scheduledDays = static_cast<int>(query.Int(5));
        reviews.push_back(r);
    }
    if (step != SQLITE_DONE)
        return Failed();
    return reviews;
}

std::optional<int> ReviewStore::IntroducedBetween(std::int64_t dictionary, Seconds from,
                                                  Seconds to) {
    Query query(Statement(
        "SELECT count(*) FROM cards WHERE dictionary = ? AND introduced >= ? AND introduced < ?"));
    if (!query.Valid())
        return std::nullopt;
    if (query.Bind(dictionary).Bind(std::int64_t{from}).Bind(std::int64_t{to}).Step() != SQLITE_ROW)
        return Failed();
    return static_cast<int>(query.Int(0));
}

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
            int number = 0;
            const auto [end, ec] =
                std::from_chars(value.data(), value.data() + value.size(), number);
            if (ec == std::errc() && end == value.data() + value.size() && number >= 0)
                settings.newWordsPerDay = number;
        } else if (name == "hide_glyphs") {
            settings.hideGlyphs = value == "1";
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
    Transaction transaction(db_);
    if (!transaction.Began())
        return Fail();
    char retention[32];
    char* end =
        std::to_chars(retention, retention + sizeof retention, settings.desiredRetention).ptr;
    const std::pair<const char*, std::string> values[] = {
        {"new_words_per_day", std::to_string(settings.newWordsPerDay)},
        {"desired_retention", std::string(retention, end)},
        {"hide_glyphs", settings.hideGlyphs ? "1" : "0"},
    };
    for (const auto& [name, value] : values) {
        Query save(Statement("INSERT INTO settings (name, value) VALUES (?, ?) "
                             "ON CONFLICT (name) DO UPDATE SET value = excluded.value"));
        if (!save.Valid())
            return false;
        if (save.BindText(name).BindText(value).Step() != SQLITE_DONE)
            return Fail();
    }
    return transaction.Commit() || Fail();
}

bool ReviewStore::LimitSize(int pages) {
    return Exec(("PRAGMA max_page_count = " + std::to_string(pages)).c_str());
}

} // namespace glyphora::review

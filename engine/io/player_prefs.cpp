/*
 * Stores preferences as rows of key, one-letter kind and text value in an SQLite table. The
 * constructor tries the file for writing, then a copy of it in memory, then an empty database in
 * memory, and the latter two still serve reads and writes for the session. Getters go through Find
 * and parse the text; setters go through Write, which backs up a value of another kind before
 * Upsert replaces it. The statements are prepared once in Adopt and shared by these methods, so
 * each use must reset them.
 */
#include "engine/io/player_prefs.h"

#include <sqlite3.h>

#include <charconv>
#include <filesystem>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/io/persistent_data.h"

namespace engine {
namespace {

constexpr const char* SCHEMA = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value TEXT)";
// FULL synchronisation makes each committed write survive a crash or power loss; the empty write transaction
// proves the file and its folder take writes (a read-only folder cannot hold the log files).
constexpr const char* WRITABLE_SETUP = "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; BEGIN IMMEDIATE; COMMIT;";
constexpr int MOST_BACKUPS = 100;

struct StatementCloser {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementCloser>;

// `name` stands for the statement in the log; its text is ours and tells a reader nothing.
Statement Prepare(sqlite3* db, std::string_view name, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    // On failure SQLite leaves raw null, so the caller gets an empty Statement, which Adopt tests
    // for.
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) {
        Log::Error("preferences: cannot prepare the {} statement: {}", name, sqlite3_errmsg(db));
    }
    return Statement(raw);
}

bool Execute(sqlite3* db, const char* sql) {
    char* error = nullptr;
    bool done = sqlite3_exec(db, sql, nullptr, nullptr, &error) == SQLITE_OK;
    // Logged for debugging only, since the constructor reports which way of opening the store was
    // settled on.
    if (!done) Log::Debug("preferences: {}", error ? error : sqlite3_errmsg(db));
    sqlite3_free(error);
    return done;
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // Parameter indexes start at 1. SQLITE_TRANSIENT makes SQLite copy the text during the call,
    // so the view need not outlive it.
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // The bytes are counted after the text is fetched, because fetching may convert the value. A
    // NULL column gives a null pointer and zero bytes, which reads as an empty text.
    return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

// Resets the statement whatever happens, so the next use starts clean.
struct Use {
    sqlite3_stmt* statement;
    explicit Use(sqlite3_stmt* s) : statement(s) {}
    // The reset also ends the read that a SELECT leaves open after returning its row. Texts must
    // therefore be copied out before this runs.
    ~Use() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

// The letters are those the setters write. Anything else, such as the '?' that Find gives for an
// empty kind, is named as unknown.
const char* KindName(char kind) {
    switch (kind) {
        case 'i':
            return "a whole number";
        case 'f':
            return "a number";
        case 's':
            return "a text";
        default:
            return "an unknown kind";
    }
}

template <class Number>
std::optional<Number> ParseWhole(const std::string& text) {
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "12" parses as an int, but "1.5" stops at the point and
    // gives none. Out-of-range numbers, leading blanks and an empty text give none too.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// An SQLite URI naming the file, for the open flags that only URIs carry.
std::string FileUri(const std::string& path, std::string_view query) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    std::string uri = "file:";
    for (char c : (error ? std::filesystem::path(path) : absolute).string()) {
        // These three characters have a meaning in a URI and would cut or change the path. With
        // the query immutable=1, /tmp/a#1.db becomes file:/tmp/a%231.db?immutable=1.
        if (c == '%' || c == '?' || c == '#') {
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        } else {
            uri += c;
        }
    }
    return uri + "?" + std::string(query);
}

bool CanRead(sqlite3* db) {
    sqlite3_stmt* raw = nullptr;
    // SQLite may open a file without reading it, so a damaged or foreign file shows up only at a
    // query. The count gives one row even for an empty table, so a missing row means the read
    // failed.
    if (!db || sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &raw, nullptr) != SQLITE_OK) return false;
    Statement probe(raw);
    return sqlite3_step(probe.get()) == SQLITE_ROW;
}

// Whether the write-ahead log beside the store holds writes not yet in the file itself.
bool HasPendingLog(const std::string& path) {
    std::error_code error;
    // A missing log sets error and counts as nothing pending.
    const std::uintmax_t size = std::filesystem::file_size(path + "-wal", error);
    return !error && size > 0;
}

}  // namespace

struct PreferenceStore::Statements {
    Statement select;
    Statement upsert;
    Statement remove;
    Statement removeAll;
};

void PreferenceStore::Closer::operator()(sqlite3* db) const {
    sqlite3_close(db);
}

PreferenceStore::PreferenceStore(const std::string& path) : m_path(path) {
    if (OpenWritable(path)) return;
    // From here on the setters return false, although their values can still be read back during
    // this run.
    m_keepsChanges = false;
    std::error_code error;
    if (std::filesystem::exists(path, error) && OpenReadOnlyCopy(path)) {
        Log::Warning("preferences: '{}' cannot be written; its stored values are used, changes will not be saved",
                     path);
        return;
    }
    Log::Error("preferences: cannot open '{}'; running without saving", path);
    OpenWritable(":memory:");
}

PreferenceStore::~PreferenceStore() = default;

PreferenceStore::Database PreferenceStore::OpenDatabase(const std::string& name, int flags) {
    sqlite3* raw = nullptr;
    const int status = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    // SQLite can hand back a handle even when opening fails, and that handle must be closed too.
    // It is owned before the status is looked at, and its message is read before the reset closes
    // it.
    Database db(raw);
    if (status != SQLITE_OK) {
        if (raw) Log::Debug("preferences: {}", sqlite3_errmsg(raw));
        db.reset();
    }
    return db;
}

bool PreferenceStore::OpenWritable(const std::string& path) {
    Database db = OpenDatabase(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // SQLite quietly opens a write-protected file for reading only.
    if (!db || sqlite3_db_readonly(db.get(), "main") == 1) return false;
    // Waits up to 2000 milliseconds for another connection's lock. It has to be set before the
    // setup, whose BEGIN IMMEDIATE asks for the write lock.
    sqlite3_busy_timeout(db.get(), 2000);
    return Execute(db.get(), WRITABLE_SETUP) && Adopt(std::move(db));
}

bool PreferenceStore::OpenReadOnlyCopy(const std::string& path) {
    // Without pending writes in its log the file is read as it stands, which makes no files beside it; a pending
    // log needs its shared-memory file, which a read-only folder cannot hold.
    Database file = HasPendingLog(path) ? OpenDatabase(path, SQLITE_OPEN_READONLY) : nullptr;
    // Immutable mode reads the file without locks and ignores its log. When a pending log could
    // not be read, the values are those of the main file alone.
    if (!CanRead(file.get())) file = OpenDatabase(FileUri(path, "immutable=1"), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    if (!CanRead(file.get())) return false;
    Database copy = OpenDatabase(":memory:", SQLITE_OPEN_READWRITE);
    sqlite3_backup* backup = copy ? sqlite3_backup_init(copy.get(), "main", file.get(), "main") : nullptr;
    if (!backup) return false;
    // A negative page count copies the whole database in one step. A copying error is returned
    // again by the finish call, so it is checked just once, there.
    sqlite3_backup_step(backup, -1);
    if (sqlite3_backup_finish(backup) != SQLITE_OK) {
        Log::Debug("preferences: {}", sqlite3_errmsg(copy.get()));
        return false;
    }
    return Adopt(std::move(copy));
}

// Takes over an open database, creates the table if need be and prepares the statements. False
// means the store is not usable as it stands, and the constructor goes on to its next choice.
bool PreferenceStore::Adopt(Database db) {
    // Old statements go before their database, because sqlite3_close refuses to close a connection
    // that still has some.
    m_statements.reset();
    m_db = std::move(db);
    if (!Execute(m_db.get(), SCHEMA)) return false;
    sqlite3* raw = m_db.get();
    m_statements = std::make_unique<Statements>();
    m_statements->select = Prepare(raw, "select", "SELECT kind, value FROM prefs WHERE key = ?1");
    m_statements->upsert = Prepare(raw, "upsert",
                                   "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                                   "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    m_statements->remove = Prepare(raw, "remove", "DELETE FROM prefs WHERE key = ?1");
    m_statements->removeAll = Prepare(raw, "remove-all", "DELETE FROM prefs");
    return m_statements->select && m_statements->upsert && m_statements->remove && m_statements->removeAll;
}

std::optional<PreferenceStore::Stored> PreferenceStore::Find(std::string_view key) const {
    if (!m_statements) return std::nullopt;
    sqlite3_stmt* select = m_statements->select.get();
    Use use(select);
    BindText(select, 1, key);
    if (sqlite3_step(select) != SQLITE_ROW) return std::nullopt;
    std::string kind = ColumnText(select, 0);
    // Both columns are copied into the result before the destructor of use resets the row they
    // come from.
    return Stored{kind.empty() ? '?' : kind.front(), ColumnText(select, 1)};
}

void PreferenceStore::ReportOnce(std::string_view key, std::string_view message) const {
    // The key alone decides, whatever the message: after one report, a different fault under the
    // same key stays silent until Write forgets the key.
    if (m_reported.emplace(key).second) Log::Warning("preferences: '{}' {}", key, message);
}

void PreferenceStore::ReportOtherKind(std::string_view key, char stored, char asked) const {
    if (stored != asked) ReportOnce(key, fmt::format("holds {}; it is read as {}", KindName(stored), KindName(asked)));
}

template <class Number>
Number PreferenceStore::GetNumber(std::string_view key, char kind, Number fallback) const {
    std::optional<Stored> stored = Find(key);
    if (!stored) return fallback;
    // The text decides, not the stored kind: "7" stored as a text reads as the number 7 with a
    // warning, while "abc" gives the fallback with a warning.
    std::optional<Number> value = ParseWhole<Number>(stored->text);
    if (!value) {
        ReportOnce(
            key, fmt::format("holds {} that is not {}; reading {}", KindName(stored->kind), KindName(kind), fallback));
        return fallback;
    }
    ReportOtherKind(key, stored->kind, kind);
    return *value;
}

bool PreferenceStore::Upsert(std::string_view key, char kind, std::string_view value) {
    if (!m_statements) return false;
    sqlite3_stmt* upsert = m_statements->upsert.get();
    Use use(upsert);
    BindText(upsert, 1, key);
    BindText(upsert, 2, std::string_view(&kind, 1));
    BindText(upsert, 3, value);
    if (sqlite3_step(upsert) != SQLITE_DONE) {
        Log::Error("preferences: cannot store '{}': {}", Log::Excerpt(key), sqlite3_errmsg(m_db.get()));
        return false;
    }
    // The row is stored at this point; the result tells whether it will outlast the run.
    return m_keepsChanges;
}

bool PreferenceStore::Write(std::string_view key, char kind, const std::string& value) {
    // The backup must come before the upsert, which overwrites the row. If "volume" holds the
    // whole number 5 and is then set as a text, "volume.backup" keeps the 5 with its kind. A
    // failed backup does not stop the write.
    if (std::optional<Stored> old = Find(key); old && old->kind != kind) {
        if (std::optional<std::string> backup = Backup(key)) {
            Log::Warning("preferences: '{}' held {}; the old value is kept under '{}'", key, KindName(old->kind),
                         *backup);
        }
    }
    // A later fault under the key is news again.
    if (auto reported = m_reported.find(key); reported != m_reported.end()) m_reported.erase(reported);
    return Upsert(key, kind, value);
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    return GetNumber(key, 'i', fallback);
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    return GetNumber(key, 'f', fallback);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    std::optional<Stored> stored = Find(key);
    if (!stored) return std::string(fallback);
    ReportOtherKind(key, stored->kind, 's');
    // A stored number is returned as its text, so an int 5 reads as "5".
    return std::move(stored->text);
}

bool PreferenceStore::SetInt(std::string_view key, int value) {
    return Write(key, 'i', std::to_string(value));
}

bool PreferenceStore::SetFloat(std::string_view key, float value) {
    // The default format writes the shortest digits that read back as the same float, so 0.1f is
    // stored as "0.1", whatever the locale.
    return Write(key, 'f', fmt::format("{}", value));
}

bool PreferenceStore::SetString(std::string_view key, std::string_view value) {
    return Write(key, 's', std::string(value));
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return Find(key).has_value();
}

std::optional<std::string> PreferenceStore::Backup(std::string_view key) {
    std::optional<Stored> value = Find(key);
    if (!value) return std::nullopt;
    // Takes the first free number, or an earlier backup with the same kind and text, so repeating
    // a backup adds no row. If "a.backup" holds something else and "a.backup.2" is free, the value
    // goes to the latter.
    for (int number = 1; number <= MOST_BACKUPS; ++number) {
        std::string backupKey = BackupKeyOf(key, number);
        std::optional<Stored> taken = Find(backupKey);
        if (taken && taken->kind == value->kind && taken->text == value->text) return backupKey;
        if (!taken) return Upsert(backupKey, value->kind, value->text) ? std::optional(backupKey) : std::nullopt;
    }
    Log::Error("preferences: '{}' has {} backups already; the value is not backed up", key, MOST_BACKUPS);
    return std::nullopt;
}

std::string PreferenceStore::BackupKeyOf(std::string_view key, int number) {
    return number <= 1 ? fmt::format("{}.backup", key) : fmt::format("{}.backup.{}", key, number);
}

// Removes just this row; backups are rows under keys of their own and stay. An absent key changes
// nothing.
void PreferenceStore::DeleteKey(std::string_view key) {
    if (!m_statements) return;
    sqlite3_stmt* remove = m_statements->remove.get();
    Use use(remove);
    BindText(remove, 1, key);
    sqlite3_step(remove);
}

// Backups share the table with the other values, so they are deleted as well.
void PreferenceStore::DeleteAll() {
    if (!m_statements) return;
    sqlite3_stmt* removeAll = m_statements->removeAll.get();
    Use use(removeAll);
    sqlite3_step(removeAll);
}

std::string PreferenceStore::DefaultPath(const std::string& game) {
    // UserFolder tries to create the folder first, which matters because SQLite creates a missing
    // file but not a missing folder.
    return (std::filesystem::path(PersistentData::UserFolder(game)) / "prefs.db").string();
}

PreferenceStore& PlayerPrefs::Store() {
    return Engine::Current().GetOrAddSystem<PreferenceStore>();
}

}  // namespace engine

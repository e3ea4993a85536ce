#include "engine/io/player_prefs.h"

#include <sqlite3.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr const char* SCHEMA = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value TEXT)";

struct StatementCloser {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementCloser>;

// `name` stands for the statement in the log; its text is ours and tells a reader nothing.
Statement Prepare(sqlite3* db, std::string_view name, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) {
        Log::Error("preferences: cannot prepare the {} statement: {}", name, sqlite3_errmsg(db));
    }
    return Statement(raw);
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// Resets the statement whatever happens, so the next use starts clean.
struct Use {
    sqlite3_stmt* statement;
    explicit Use(sqlite3_stmt* s) : statement(s) {}
    ~Use() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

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

PreferenceStore::PreferenceStore(const std::string& path) {
    if (!Open(path)) {
        Log::Error("preferences: cannot open '{}'; running without saving", path);
        Open(":memory:");
    }
}

PreferenceStore::~PreferenceStore() = default;

bool PreferenceStore::Open(const std::string& path) {
    m_statements.reset();
    sqlite3* raw = nullptr;
    int status = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    m_db.reset(raw);
    if (status != SQLITE_OK) {
        if (raw) Log::Error("preferences: {}", sqlite3_errmsg(raw));
        m_db.reset();
        return false;
    }
    sqlite3_busy_timeout(raw, 2000);
    char* error = nullptr;
    // FULL synchronisation makes each committed write survive a crash or power loss.
    const char* setup = "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;";
    if (sqlite3_exec(raw, setup, nullptr, nullptr, &error) != SQLITE_OK ||
        sqlite3_exec(raw, SCHEMA, nullptr, nullptr, &error) != SQLITE_OK) {
        Log::Error("preferences: {}", error ? error : "unknown error");
        sqlite3_free(error);
        m_db.reset();
        return false;
    }
    m_statements = std::make_unique<Statements>();
    m_statements->select = Prepare(raw, "select", "SELECT kind, value FROM prefs WHERE key = ?1");
    m_statements->upsert = Prepare(raw, "upsert",
                                   "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                                   "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    m_statements->remove = Prepare(raw, "remove", "DELETE FROM prefs WHERE key = ?1");
    m_statements->removeAll = Prepare(raw, "remove-all", "DELETE FROM prefs");
    m_path = path;
    return m_statements->select && m_statements->upsert && m_statements->remove && m_statements->removeAll;
}

std::optional<std::string> PreferenceStore::Read(std::string_view key, char kind) const {
    if (!m_statements) return std::nullopt;
    sqlite3_stmt* select = m_statements->select.get();
    Use use(select);
    BindText(select, 1, key);
    if (sqlite3_step(select) != SQLITE_ROW) return std::nullopt;
    const auto* storedKind = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    if (kind != 0 && (!storedKind || storedKind[0] != kind)) return std::nullopt;
    const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
    return std::string(value ? value : "", static_cast<size_t>(sqlite3_column_bytes(select, 1)));
}

void PreferenceStore::Write(std::string_view key, char kind, const std::string& value) {
    if (!m_statements) return;
    sqlite3_stmt* upsert = m_statements->upsert.get();
    Use use(upsert);
    BindText(upsert, 1, key);
    BindText(upsert, 2, std::string_view(&kind, 1));
    BindText(upsert, 3, value);
    if (sqlite3_step(upsert) != SQLITE_DONE) {
        Log::Error("preferences: cannot store '{}': {}", Log::Excerpt(key), sqlite3_errmsg(m_db.get()));
    }
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    std::optional<std::string> text = Read(key, 'i');
    int value = fallback;
    if (text) std::from_chars(text->data(), text->data() + text->size(), value);
    return value;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    std::optional<std::string> text = Read(key, 'f');
    float value = fallback;
    if (text) std::from_chars(text->data(), text->data() + text->size(), value);
    return value;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    std::optional<std::string> text = Read(key, 's');
    return text ? *text : std::string(fallback);
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Write(key, 'i', std::to_string(value));
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    Write(key, 'f', fmt::format("{}", value));
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Write(key, 's', std::string(value));
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return Read(key, 0).has_value();
}

void PreferenceStore::DeleteKey(std::string_view key) {
    if (!m_statements) return;
    sqlite3_stmt* remove = m_statements->remove.get();
    Use use(remove);
    BindText(remove, 1, key);
    sqlite3_step(remove);
}

void PreferenceStore::DeleteAll() {
    if (!m_statements) return;
    sqlite3_stmt* removeAll = m_statements->removeAll.get();
    Use use(removeAll);
    sqlite3_step(removeAll);
}

std::string PreferenceStore::DefaultPath(const std::string& game) {
    std::filesystem::path base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::filesystem::path(home) / ".local" / "share";
    } else {
        base = std::filesystem::temp_directory_path();
    }
    std::filesystem::path folder = base / game;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Log::Error("preferences: cannot create {}: {}", folder.string(), error.message());
    return (folder / "prefs.db").string();
}

PreferenceStore& PlayerPrefs::Store() {
    return Engine::Current().GetOrAddSystem<PreferenceStore>();
}

}  // namespace engine

#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/system.h"

struct sqlite3;

namespace engine {

/// A persistent key-value store of ints, floats and texts in one SQLite file
/// (table `prefs(key TEXT PRIMARY KEY, kind, value)`, write-ahead log, every write durable when it returns). The engine
/// holds it as a system: the app adds its file's before anything reads a preference; otherwise the first read adds one
/// in memory.
///
/// Nothing stored is dropped: a value of another kind is read when its text reads as the kind asked for, and a write
/// that replaces a value of another kind first keeps the old one under a backup key (`BackupKeyOf`).
class PreferenceStore final : public System {
public:
    /// Opens or creates the store at `path`; ":memory:" keeps it in memory. A file that cannot be written is read
    /// into memory: its values are used and changes are not saved. A file that cannot be read at all is logged and
    /// the store starts empty in memory. Either way the game runs on and `KeepsChanges` says false.
    explicit PreferenceStore(const std::string& path = ":memory:");
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    /// The stored value, or `fallback` when the key is missing or its text does not read as the kind asked for (logged
    /// once per key, as is a value of another kind that does read).
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    /// Each returns whether the value was saved; a store that keeps no changes still holds it until it closes.
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Copies the value under `key`, kind and all, to the first free key of `BackupKeyOf(key, n)` for n = 1, 2, ...,
    /// unless one of those already holds the same. Returns the backup's key when it is saved.
    std::optional<std::string> Backup(std::string_view key);
    /// "key.backup" for the first backup, "key.backup.2" for the second, and so on.
    static std::string BackupKeyOf(std::string_view key, int number = 1);

    /// Whether changes outlive the store: false when the file could not be opened for writing.
    bool KeepsChanges() const { return m_keepsChanges; }
    const std::string& Path() const { return m_path; }
    /// `prefs.db` in the user's data folder for the game ($XDG_DATA_HOME, else ~/.local/share), created if need be.
    static std::string DefaultPath(const std::string& game);

private:
    struct Statements;
    struct Stored {
        char kind;
        std::string text;
    };
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    using Database = std::unique_ptr<sqlite3, Closer>;

    static Database OpenDatabase(const std::string& name, int flags);
    bool OpenWritable(const std::string& path);
    bool OpenReadOnlyCopy(const std::string& path);
    bool Adopt(Database db);
    std::optional<Stored> Find(std::string_view key) const;
    template <class Number>
    Number GetNumber(std::string_view key, char kind, Number fallback) const;
    void ReportOnce(std::string_view key, std::string_view message) const;
    void ReportOtherKind(std::string_view key, char stored, char asked) const;
    bool Write(std::string_view key, char kind, const std::string& value);
    bool Upsert(std::string_view key, char kind, std::string_view value);

    std::string m_path;
    bool m_keepsChanges = true;
    Database m_db;
    std::unique_ptr<Statements> m_statements;
    mutable std::set<std::string, std::less<>> m_reported;
};

/// The running engine's preference store.
class PlayerPrefs final {
public:
    static PreferenceStore& Store();
    static int GetInt(std::string_view key, int fallback = 0) { return Store().GetInt(key, fallback); }
    static float GetFloat(std::string_view key, float fallback = 0.0f) { return Store().GetFloat(key, fallback); }
    static std::string GetString(std::string_view key, std::string_view fallback = "") {
        return Store().GetString(key, fallback);
    }
    static bool SetInt(std::string_view key, int value) { return Store().SetInt(key, value); }
    static bool SetFloat(std::string_view key, float value) { return Store().SetFloat(key, value); }
    static bool SetString(std::string_view key, std::string_view value) { return Store().SetString(key, value); }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static std::optional<std::string> Backup(std::string_view key) { return Store().Backup(key); }
};

}  // namespace engine

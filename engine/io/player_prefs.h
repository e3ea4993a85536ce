#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/system.h"

struct sqlite3;

namespace engine {

/// A persistent key-value store of ints, floats and texts in one SQLite file
/// (table `prefs(key TEXT PRIMARY KEY, kind, value)`, write-ahead log, every write durable when it returns). The engine
/// holds it as a system: the app adds its file's before anything reads a preference; otherwise the first read adds one
/// in memory.
class PreferenceStore final : public System {
public:
    /// Opens or creates the store at `path`; ":memory:" keeps it in memory. A failure is logged and leaves the
    /// store in memory, so the game runs on without saving.
    explicit PreferenceStore(const std::string& path = ":memory:");
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    /// The stored value, or `fallback` when the key is missing or holds another kind.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    const std::string& Path() const { return m_path; }
    /// `prefs.db` in the user's data folder for the game ($XDG_DATA_HOME, else ~/.local/share), created if need be.
    static std::string DefaultPath(const std::string& game);

private:
    struct Statements;

    bool Open(const std::string& path);
    std::optional<std::string> Read(std::string_view key, char kind) const;
    void Write(std::string_view key, char kind, const std::string& value);

    struct Closer {
        void operator()(sqlite3* db) const;
    };

    std::string m_path;
    std::unique_ptr<sqlite3, Closer> m_db;
    std::unique_ptr<Statements> m_statements;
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
    static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
};

}  // namespace engine

#include "engine/analytics/analytics_sdk.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/analytics/analytics_lifecycle_forwarder.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/io/player_prefs.h"

namespace engine {
namespace {

constexpr std::string_view IN_MEMORY_PREFS = ":memory:";

bool IsAppKey(std::string_view key) {
    return key.size() == AnalyticsSdk::APP_KEY_DIGITS &&
           std::all_of(key.begin(), key.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

nlohmann::ordered_json ToJson(const AnalyticsRecord& record) {
    using Kind = AnalyticsRecord::Kind;
    nlohmann::ordered_json line;
    line["kind"] = AnalyticsRecord::KindName(record.kind);
    const auto text = [&](const char* key, const std::string& value) {
        if (!value.empty()) line[key] = value;
    };
    text("id", record.id);
    text("label", record.label);
    if (!record.attributes.empty()) line["attributes"] = record.attributes;
    text("level", record.level);
    text("item", record.item);
    if (record.kind == Kind::ITEM_USE) {
        line["count"] = record.count;
        line["price"] = record.price;
    }
    if (record.kind == Kind::PLAYER_LEVEL) line["level"] = record.playerLevel;
    text("provider", record.provider);
    text("channel", record.channel);
    line["time"] = record.time;
    return line;
}

}  // namespace

std::string_view AnalyticsRecord::KindName(Kind kind) {
    static constexpr std::array<std::string_view, 12> NAMES = {
        "init",     "event",        "pause",           "resume",
        "end",      "level_start",  "level_finish",    "level_fail",
        "item_use", "player_level", "profile_sign_in", "profile_sign_off",
    };
    return NAMES[static_cast<size_t>(kind)];
}

AnalyticsSdk& AnalyticsSdk::Current() {
    return Engine::Current().GetOrAddSystem<AnalyticsSdk>();
}

void AnalyticsSdk::Init(std::string_view appKey, std::string_view channel) {
    // The key is the maker's: it is checked, never quoted.
    if (!IsAppKey(appKey)) {
        Log::Warning("analytics: the application key is not {} lower-case hex digits; the SDK would refuse it",
                     APP_KEY_DIGITS);
    }
    if (channel.empty()) Log::Warning("analytics: initialised without a channel");
    m_initialized = true;
    Record({.kind = AnalyticsRecord::Kind::INIT, .channel = std::string(channel)});
    if (m_forwarderInstalled) return;
    m_forwarderInstalled = true;
    OnResume();
    SceneObject& forwarder = SceneManager::Get().KeptScene().CreateObject(std::string(FORWARDER_NAME));
    forwarder.AddComponent<AnalyticsLifecycleForwarder>();
}

void AnalyticsSdk::SetLogEnabled(bool enabled) {
    m_logEnabled = enabled;
}

void AnalyticsSdk::SetEncryptEnabled(bool enabled) {
    if (enabled && !m_encrypt) Log::Info("analytics: encryption on (the local records stay plain text)");
    m_encrypt = enabled;
}

void AnalyticsSdk::Event(std::string_view id) {
    RecordEvent({.id = std::string(id)});
}

void AnalyticsSdk::Event(std::string_view id, std::string_view label) {
    RecordEvent({.id = std::string(id), .label = std::string(label)});
}

void AnalyticsSdk::Event(std::string_view id, const std::map<std::string, std::string>& attributes) {
    RecordEvent({.id = std::string(id), .attributes = attributes});
}

void AnalyticsSdk::OnPause() {
    Record({.kind = AnalyticsRecord::Kind::PAUSE});
}

void AnalyticsSdk::OnResume() {
    Record({.kind = AnalyticsRecord::Kind::RESUME});
}

void AnalyticsSdk::ReportPause(bool paused) {
    if (paused) {
        OnPause();
    } else {
        OnResume();
    }
}

void AnalyticsSdk::OnKillProcess() {
    Record({.kind = AnalyticsRecord::Kind::END});
}

void AnalyticsSdk::StartLevel(std::string_view level) {
    RecordLevel(AnalyticsRecord::Kind::LEVEL_START, level);
}

void AnalyticsSdk::FinishLevel(std::string_view level) {
    RecordLevel(AnalyticsRecord::Kind::LEVEL_FINISH, level);
}

void AnalyticsSdk::FailLevel(std::string_view level) {
    RecordLevel(AnalyticsRecord::Kind::LEVEL_FAIL, level);
}

void AnalyticsSdk::Use(std::string_view item, int count, double price) {
    Record({.kind = AnalyticsRecord::Kind::ITEM_USE, .item = std::string(item), .count = count, .price = price});
}

void AnalyticsSdk::SetPlayerLevel(int level) {
    Record({.kind = AnalyticsRecord::Kind::PLAYER_LEVEL, .playerLevel = level});
}

void AnalyticsSdk::ProfileSignIn(std::string_view id) {
    ProfileSignIn(id, "");
}

void AnalyticsSdk::ProfileSignIn(std::string_view id, std::string_view provider) {
    Record({.kind = AnalyticsRecord::Kind::PROFILE_SIGN_IN, .id = std::string(id), .provider = std::string(provider)});
}

void AnalyticsSdk::ProfileSignOff() {
    Record({.kind = AnalyticsRecord::Kind::PROFILE_SIGN_OFF});
}

void AnalyticsSdk::RecordEvent(AnalyticsRecord record) {
    if (record.id.empty()) {
        Log::Warning("analytics: an event without an id; nothing recorded");
        return;
    }
    if (!m_initialized) Log::Warning("analytics: event {} before the SDK was initialised", record.id);
    record.kind = AnalyticsRecord::Kind::EVENT;
    Record(std::move(record));
}

void AnalyticsSdk::RecordLevel(AnalyticsRecord::Kind kind, std::string_view level) {
    if (level.empty()) {
        Log::Warning("analytics: {} without a level name; nothing recorded", AnalyticsRecord::KindName(kind));
        return;
    }
    Record({.kind = kind, .level = std::string(level)});
}

void AnalyticsSdk::Record(AnalyticsRecord record) {
    record.time = Time::realtimeSinceStartup();
    const std::string line = ToJson(record).dump();
    Log::Write(m_logEnabled ? LogLevel::INFO : LogLevel::DEBUG, "analytics " + line);
    if (OpenFile()) {
        m_file << line << '\n';
        m_file.flush();
        if (!m_file) {
            Log::Error("analytics: the records file cannot be written; records go to the log only");
            m_file.close();
        }
    }
    Recorded.Raise(record);
}

bool AnalyticsSdk::OpenFile() {
    if (m_fileResolved) return m_file.is_open();
    m_fileResolved = true;
    const PreferenceStore* prefs = Engine::FindCurrentSystem<PreferenceStore>();
    if (prefs == nullptr || prefs->Path().empty() || prefs->Path() == IN_MEMORY_PREFS) {
        Log::Info("analytics: the preferences are kept in memory; records go to the log only");
        return false;
    }
    const std::filesystem::path path = std::filesystem::path(prefs->Path()).parent_path() / FILE_NAME;
    m_file.open(path, std::ios::app);
    if (!m_file) {
        Log::Error("analytics: cannot open {}; records go to the log only", path.string());
        return false;
    }
    return true;
}

}  // namespace engine

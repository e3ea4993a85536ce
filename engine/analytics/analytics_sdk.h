#pragma once

#include <fstream>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/system.h"

namespace engine {

/// What the analytics SDK was told: one call, as it goes to the log and the records file.
struct AnalyticsRecord {
    enum class Kind {
        INIT,
        EVENT,
        PAUSE,
        RESUME,
        END,
        LEVEL_START,
        LEVEL_FINISH,
        LEVEL_FAIL,
        ITEM_USE,
        PLAYER_LEVEL,
        PROFILE_SIGN_IN,
        PROFILE_SIGN_OFF,
    };

    Kind kind = Kind::EVENT;
    /// The event's or the profile's id.
    std::string id{};
    /// The event's label; empty: an event without one.
    std::string label{};
    std::map<std::string, std::string> attributes{};
    /// The level's name (level start, finish and fail).
    std::string level{};
    std::string item{};
    int count = 0;
    double price = 0.0;
    int playerLevel = 0;
    std::string provider{};
    std::string channel{};
    /// Real seconds since start-up.
    double time = 0.0;

    /// The kind as the records file writes it ("event", "level_start", ...).
    static std::string_view KindName(Kind kind);
};

/// The analytics SDK's managed wrapper, standing in for the phone's SDK. Its sink is local: every call makes one
/// record, written as one log line (info while the SDK's log output is on, debug otherwise) and as one JSON object
/// per line in `FILE_NAME`, beside the preference file (none while the preferences are kept in memory). The
/// application key is checked and kept, never written anywhere.
///
/// One per engine, found or added through `Current`; the engine is the process, so its first initialisation is
/// the process's: it reports a resume at once and installs the wrapper's own lifecycle forwarder.
class AnalyticsSdk final : public System {
public:
    static constexpr std::string_view FILE_NAME = "analytics.jsonl";
    /// The kept scene object of the lifecycle forwarder.
    static constexpr std::string_view FORWARDER_NAME = "UmengManager";
    static constexpr size_t APP_KEY_DIGITS = 24;

    /// The running engine's SDK.
    static AnalyticsSdk& Current();

    /// Raised with every record, after it was written.
    ::engine::Event<const AnalyticsRecord&> Recorded;

    /// Initialises with the application key (24 lower-case hex digits) and the channel; may come again.
    void Init(std::string_view appKey, std::string_view channel);
    bool IsInitialized() const { return m_initialized; }
    void SetLogEnabled(bool enabled);
    bool IsLogEnabled() const { return m_logEnabled; }
    /// The local sink writes plain text whatever this says; the switch is kept for what the phone's SDK does.
    void SetEncryptEnabled(bool enabled);

    void Event(std::string_view id);
    void Event(std::string_view id, std::string_view label);
    void Event(std::string_view id, const std::map<std::string, std::string>& attributes);
    void OnPause();
    void OnResume();
    /// `OnPause` when `paused`, else `OnResume`: what an application pause report becomes.
    void ReportPause(bool paused);
    void OnKillProcess();
    void StartLevel(std::string_view level);
    void FinishLevel(std::string_view level);
    void FailLevel(std::string_view level);
    void Use(std::string_view item, int count, double price);
    void SetPlayerLevel(int level);
    void ProfileSignIn(std::string_view id);
    void ProfileSignIn(std::string_view id, std::string_view provider);
    void ProfileSignOff();

private:
    void Record(AnalyticsRecord record);
    void RecordEvent(AnalyticsRecord record);
    void RecordLevel(AnalyticsRecord::Kind kind, std::string_view level);
    /// Opens the records file on the first record; false when there is none to write.
    bool OpenFile();

    bool m_initialized = false;
    bool m_forwarderInstalled = false;
    bool m_logEnabled = true;
    bool m_encrypt = false;
    bool m_fileResolved = false;
    std::ofstream m_file;
};

}  // namespace engine

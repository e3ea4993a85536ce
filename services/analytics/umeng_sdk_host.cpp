/*
 * Starts the analytics SDK from a scene component and forwards static calls to it. `Awake` records
 * the host in `ins` and runs it; from then on the static calls reach the SDK through `ReadySdk`,
 * which answers null unless `ins` refers to a host that has run. Calls made before that are
 * dropped, not queued.
 */
#include "services/analytics/umeng_sdk_host.h"

#include "engine/analytics/analytics_sdk.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "services/analytics/analytics_events.h"
#include "services/analytics/analytics_settings.h"

namespace {

constexpr std::string_view TEST_ITEM = "测试道具";
// The player levels that stand for a first and a repeated CD key.
constexpr int CD_KEY_FIRST_LEVEL = 100;
constexpr int CD_KEY_MULTI_LEVEL = 101;

/// The SDK when the host is ready, else null.
engine::AnalyticsSdk* ReadySdk() {
    return UmengSDKHost::IsReady() ? &engine::AnalyticsSdk::Current() : nullptr;
}

bool HasLevelName(std::string_view operation, std::string_view level) {
    if (!level.empty()) return true;
    engine::Log::Warning("UmengSDKHost: {} without a level name; nothing recorded", operation);
    return false;
}

}  // namespace

void UmengSDKHost::Awake() {
    ins = this;
    Run();
    engine::SceneManager::Get().DontDestroyOnLoad(GetSceneObject());
}

void UmengSDKHost::Start() {
    ins = this;
    // The event goes out through `AnalyticsEvents` and comes back to `Event` below, so it is
    // counted only because `Awake` has already run the host.
    AnalyticsEvents::SendEvent("scene_Splash", "");
}

void UmengSDKHost::Run() {
    // The flag belongs to the host, not to the process: a second host object initialises the SDK
    // again.
    if (hasRun) return;
    // Set before the SDK calls, so a repeated `Run` returns early however the first one went.
    hasRun = true;
    engine::AnalyticsSdk& sdk = engine::AnalyticsSdk::Current();
    sdk.Init(AnalyticsSettings::Instance().AppKey, CHANNEL);
    sdk.SetLogEnabled(false);
}

bool UmengSDKHost::IsReady() {
    const UmengSDKHost* host = ins.Get();
    return host != nullptr && host->hasRun;
}

void UmengSDKHost::Event(std::string_view eventId, std::string_view label) {
    engine::AnalyticsSdk* sdk = ReadySdk();
    if (sdk == nullptr) return;
    if (label.empty()) {
        sdk->Event(eventId);
    } else {
        sdk->Event(eventId, label);
    }
}

void UmengSDKHost::Event(std::string_view eventId, const std::map<std::string, std::string>& attributes) {
    if (engine::AnalyticsSdk* sdk = ReadySdk()) sdk->Event(eventId, attributes);
}

void UmengSDKHost::Event(std::string_view eventId) {
    if (engine::AnalyticsSdk* sdk = ReadySdk()) sdk->Event(eventId);
}

void UmengSDKHost::StartLevel(std::string_view level) {
    engine::AnalyticsSdk* sdk = ReadySdk();
    // Readiness is tested first, so an empty level name draws its warning only while the host is
    // ready.
    if (sdk != nullptr && HasLevelName("StartLevel", level)) sdk->StartLevel(level);
}

void UmengSDKHost::FinishLevel(std::string_view level) {
    engine::AnalyticsSdk* sdk = ReadySdk();
    if (sdk != nullptr && HasLevelName("FinishLevel", level)) sdk->FinishLevel(level);
}

void UmengSDKHost::FailLevel(std::string_view level) {
    engine::AnalyticsSdk* sdk = ReadySdk();
    if (sdk != nullptr && HasLevelName("FailLevel", level)) sdk->FailLevel(level);
}

void UmengSDKHost::UseItem(std::string_view item, int count, double price) {
    if (engine::AnalyticsSdk* sdk = ReadySdk()) sdk->Use(item, count, price);
}

void UmengSDKHost::SetUserLevel(int level) {
    engine::AnalyticsSdk* sdk = ReadySdk();
    if (sdk == nullptr) return;
    sdk->SetPlayerLevel(level);
    // Each level change also records an item use: `SetUserLevel(7)` sends player level 7, then one
    // test item at price 1.0.
    sdk->Use(TEST_ITEM, 1, 1.0);
}

void UmengSDKHost::RecordCdKeyFirst() {
    // Sends 100 through the same SDK call as `SetUserLevel`, but without the item use that follows
    // there.
    if (engine::AnalyticsSdk* sdk = ReadySdk()) sdk->SetPlayerLevel(CD_KEY_FIRST_LEVEL);
}

void UmengSDKHost::RecordCdKeyMulti() {
    if (engine::AnalyticsSdk* sdk = ReadySdk()) sdk->SetPlayerLevel(CD_KEY_MULTI_LEVEL);
}

#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"

/// The analytics host: initialises the analytics SDK when it wakes and forwards what game code counts once it has
/// done so. Every static operation does nothing until the host is ready (`IsReady`).
class UmengSDKHost final : public engine::Component {
public:
    static constexpr std::string_view CHANNEL = "App_Android";

    /// Sets `ins`, initialises the SDK and keeps the host's object across scene loads.
    void Awake() override;
    /// Sets `ins` and counts the splash.
    void Start() override;

    /// Initialises the SDK, once per host.
    void Run();

    /// `ins` is a live host that has run.
    static bool IsReady();
    /// The id alone when `label` is empty.
    static void Event(std::string_view eventId, std::string_view label);
    static void Event(std::string_view eventId, const std::map<std::string, std::string>& attributes);
    static void Event(std::string_view eventId);
    /// Nothing for an empty level name.
    static void StartLevel(std::string_view level);
    static void FinishLevel(std::string_view level);
    static void FailLevel(std::string_view level);
    static void UseItem(std::string_view item, int count, double price);
    /// The player's level, then one test item used.
    static void SetUserLevel(int level);
    static void RecordCdKeyFirst();
    static void RecordCdKeyMulti();
    /// Level numbers are not counted: both do nothing at all.
    static void StartLevel(int level) { (void)level; }
    static void EndLevel(int level) { (void)level; }

    /// No host, as at launch.
    static void Reset() { ins = nullptr; }

    /// The host that woke or started last.
    static inline engine::Ref<UmengSDKHost> ins;
    bool hasRun = false;
};

#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/singleton_component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "services/ads/ad_sdk_type.h"
#include "services/ads/ad_style.h"

class ClientConfigDocument;
class IADManager;

/// One registered manager.
struct AdManagerEntry {
    IADManager* manager = nullptr;  // owned by its scene object; valid while `owner` lives
    engine::Ref<engine::Component> owner;
};

/// The ad facade: builds one manager for every manager class the remote ad network table names, keeps them by
/// SDK type, routes loads, cache tests, shows and closes to them, and raises their networks' events.
class ADMgr final : public SingletonComponent<ADMgr> {
public:
    using AdEvent = engine::Event<ADSDKType, const std::string&>;

    static constexpr std::string_view DEFAULT_USER = "UUID";

    /// Subscribes the reloads, then has the dispatcher hook the seven events.
    void Start() override;
    /// Ends a shown ad that stays silent too long (`ADShowDispatcher::CheckSilence`).
    void Update() override;

    /// Once per process: reads the network table out of the configuration text. An empty text is ignored and
    /// leaves the networks uninitialised.
    void InitSDK(const std::string& config);
    /// The same for the document that start-up has parsed already.
    void InitSDK(const ClientConfigDocument& config);
    /// Reads the network table; true when the text was read to the end. Only the built classes of the closed table
    /// are created, and of their settings only `SetAPPKEY` and `SetPOSID`; a bad member or a manager whose
    /// `InitSDK` fails is logged and skipped, so the table never holds start-up back.
    bool InitSDKByJsonConfig(const std::string& config);
    bool InitSDKByJsonConfig(const ClientConfigDocument& config);

    void LoadADAutoAll();
    void LoadAD(ADSDKType type, const std::string& userId, bool retry);
    void LoadAD(int type, const std::string& userId, bool retry);
    void LoadADBySDKType(int type);
    void LoadADMultiply();
    void ADLoad(int type);
    bool HasCahced(int type, ::ADStyle style);
    bool HasCached(int style);
    bool ShowADByADType(int type);
    void ADForceClose(int type);
    static bool IsConfigAD();

    void TriggerADLoadOk(ADSDKType type, const std::string& message);
    void TriggerADLoadFail(ADSDKType type, const std::string& message);
    void TriggerADShow(ADSDKType type, const std::string& message);
    void TriggerADClose(ADSDKType type, const std::string& message);
    void TriggerADComplete(ADSDKType type, const std::string& message);
    void TriggerADClicked(ADSDKType type, const std::string& message);
    void TriggerADSkiped(ADSDKType type, const std::string& message);

    AdEvent OnADLoadOk;
    AdEvent OnADLoadFail;
    AdEvent OnADShow;
    AdEvent OnADClose;
    AdEvent OnADComplete;
    AdEvent OnADClicked;
    AdEvent OnADSkiped;
    std::vector<int32_t> priorityList;

    static bool IsSDKInitialized() { return sdkInitialized; }
    /// Uninitialised with an empty registry, as at launch (the managers are the kept scene's and go with it).
    static void Reset();

private:
    void ReloadOnComplete(ADSDKType type, const std::string& message);
    void ReloadOnLoadFail(ADSDKType type, const std::string& message);
    /// The registered manager of `type`, or null.
    static IADManager* Registered(ADSDKType type);
    void Raise(AdEvent& event, std::string_view name, ADSDKType type, const std::string& message);

    static inline std::map<ADSDKType, AdManagerEntry> managerRegistry;
    static inline bool sdkInitialized = false;
    static inline int64_t userIdCounter = 1;
};

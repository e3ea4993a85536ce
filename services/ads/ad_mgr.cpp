/*
 * Sets up the ad managers named in the configuration and routes requests and events between them
 * and the rest of the game. InitSDK leads to InitSDKByJsonConfig, which creates, configures and
 * initialises each manager, records it in the static registry and the priority list, then starts
 * the first loads. Later calls look the manager up by SDK type, and an unregistered type does
 * nothing or answers false. Ad events come in through the Trigger methods; a completed ad or a
 * failed load leads back to LoadAD for the same type.
 */
#include "services/ads/ad_mgr.h"

#include <optional>
#include <set>

#include "core/framework/client_config_document.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "services/ads/ad_manager_registry.h"
#include "services/ads/ad_show_dispatcher.h"
#include "services/ads/iad_manager.h"

namespace {

constexpr std::string_view SET_APP_KEY = "SetAPPKEY";
constexpr std::string_view SET_POS_ID = "SetPOSID";

/// The text a setter takes: a string as it is, a number or a boolean as its JSON text; none for anything else.
std::optional<std::string> SettingText(const nlohmann::json& value) {
    // dump() would keep the JSON quotes around a string, so strings are read with get; the number
    // 123 becomes "123" and true becomes "true".
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number() || value.is_boolean()) return value.dump();
    return std::nullopt;
}

// Runs before the manager's InitSDK, so the key and position id are in place when the network
// starts. A bad entry is skipped alone, and the remaining settings still apply.
void ApplySettings(IADManager& manager, std::string_view className, const nlohmann::json& settings) {
    for (const auto& [key, value] : settings.items()) {
        if (key != SET_APP_KEY && key != SET_POS_ID) {
            engine::Log::Warning("ADMgr: {} has no setting \"{}\"; skipped", className, engine::Log::Excerpt(key));
            continue;
        }
        std::optional<std::string> text = SettingText(value);
        if (!text) {
            engine::Log::Warning("ADMgr: {}.{} holds {}, not a text; skipped", className, key, value.type_name());
            continue;
        }
        if (key == SET_APP_KEY) {
            manager.SetAPPKEY(*text);
        } else {
            manager.SetPOSID(*text);
        }
    }
}

}  // namespace

void ADMgr::Start() {
    // The reloads subscribe first, so they run before the dispatcher's handlers of the same event.
    OnADComplete.Add(*this, &ADMgr::ReloadOnComplete);
    OnADLoadFail.Add(*this, &ADMgr::ReloadOnLoadFail);
    ADShowDispatcher::HookAdEvents();
}

void ADMgr::Update() {
    ADShowDispatcher::CheckSilence();
}

void ADMgr::Reset() {
    managerRegistry.clear();
    sdkInitialized = false;
    userIdCounter = 1;
}

// The flag is set only after a successful read, so an empty or unreadable text leaves a later call
// free to try again. Success means the table was read: it holds even when every network in it was
// skipped.
void ADMgr::InitSDK(const std::string& config) {
    if (sdkInitialized) return;
    if (InitSDKByJsonConfig(config)) sdkInitialized = true;
}

void ADMgr::InitSDK(const ClientConfigDocument& config) {
    if (sdkInitialized) return;
    if (InitSDKByJsonConfig(config)) sdkInitialized = true;
}

bool ADMgr::InitSDKByJsonConfig(const std::string& config) {
    if (config.empty()) return false;
    std::optional<ClientConfigDocument> document = ClientConfigDocument::Parse(config);
    return document && InitSDKByJsonConfig(*document);
}

bool ADMgr::InitSDKByJsonConfig(const ClientConfigDocument& config) {
    // Checked before any manager is created, so a refused table leaves nothing half set up. A
    // table with exactly the maximum number of members is accepted.
    if (config.MemberCount() > ClientConfigDocument::MAX_TABLE_MEMBERS) {
        engine::Log::Error(
            "ADMgr: the configuration has {} top-level members, more than the {} an ad network table "
            "may have; no ad network is set up",
            config.MemberCount(), ClientConfigDocument::MAX_TABLE_MEMBERS);
        return false;
    }
    const ADManagerRegistry& classes = ADManagerRegistry::InUse();
    // Guards against a name that occurs twice in the list: the second one is passed over, so no
    // second manager is created for the same class.
    std::set<std::string_view> taken;
    for (const std::string& name : config.NamesInOrder()) {
        // Any other top-level member is a configuration field, not the facade's concern.
        if (!ADManagerRegistry::IsManagerClassName(name) || !taken.insert(name).second) continue;
        const nlohmann::json& settings = config.Root().at(name);
        if (!settings.is_object()) {
            engine::Log::Error("ADMgr: {} holds {}, not an object of settings; skipped", name, settings.type_name());
            continue;
        }
        // The name is known to be a manager class by now, so a null result means that the registry
        // in use has no such class, which is worth a warning but is not an error in the
        // configuration.
        const ADManagerRegistry::Class* type = classes.Find(name);
        if (type == nullptr) {
            engine::Log::Warning("ADMgr: the ad network of {} is not built into this game; skipped", name);
            continue;
        }
        IADManager* manager = type->create();
        if (manager == nullptr) {
            engine::Log::Error("ADMgr: {} could not be created; skipped", name);
            continue;
        }
        ApplySettings(*manager, name, settings);
        // Set as the last step inside the guarded call, so it stays false when InitSDK throws; the
        // manager then reaches neither the registry nor the priority list and gets no loads.
        bool bound = false;
        engine::Guarded(name, "InitSDK", [&] {
            manager->InitSDK();
            bound = true;
        });
        if (!bound) {
            engine::Log::Error("ADMgr: {} is not registered, its network did not initialise", name);
            continue;
        }
        // The owner reference is what Registered tests before it hands out the raw pointer. A
        // manager that is not an engine::Component would get an empty owner and count as
        // unregistered.
        managerRegistry[manager->SDKType()] = {manager, dynamic_cast<engine::Component*>(manager)};
        priorityList.push_back(static_cast<int32_t>(manager->SDKType()));
    }
    // Runs before InitSDK sets sdkInitialized, so ADLoad and HasCached(int) still refuse during
    // these first loads. LoadAD does not test the flag, which lets the reload after a failed first
    // load go through.
    LoadADAutoAll();
    return true;
}

// Tests the owner first, so the pointer of a manager whose component has been destroyed is never
// returned; the stale entry itself stays in the map.
IADManager* ADMgr::Registered(ADSDKType type) {
    auto it = managerRegistry.find(type);
    if (it == managerRegistry.end() || !it->second.owner) return nullptr;
    return it->second.manager;
}

void ADMgr::LoadADAutoAll() {
    // The registry is keyed by type; the priority list keeps the order of registration.
    for (int32_t number : priorityList) {
        const auto type = static_cast<ADSDKType>(number);
        IADManager* manager = Registered(type);
        if (manager == nullptr) continue;
        // Counted up before use: starting from 1, two registered networks get the user ids "2" and
        // "3". A type without a live manager uses up no number.
        userIdCounter += 1;
        const std::string userId = std::to_string(userIdCounter);
        // One network's failure must not keep the next from its first ad.
        engine::Guarded("ADMgr", fmt::format("the first load of {}", ADSDKTypeName(type)),
                        [&] { manager->ADLoad(userId, false); });
    }
}

// Asks the manager to load whether or not an ad is cached already; LoadADBySDKType and
// LoadADMultiply make that test before they call this.
void ADMgr::LoadAD(ADSDKType type, const std::string& userId, bool retry) {
    if (IADManager* manager = Registered(type)) manager->ADLoad(userId, retry);
}

void ADMgr::LoadAD(int type, const std::string& userId, bool retry) {
    LoadAD(static_cast<ADSDKType>(type), userId, retry);
}

// The value -1 names no single network here; ADLoad handles it earlier as a request to load every
// listed type that has nothing cached.
void ADMgr::LoadADBySDKType(int type) {
    if (type == -1 || HasCahced(type, ::ADStyle::None)) return;
    LoadAD(type, std::string(DEFAULT_USER), false);
}

void ADMgr::LoadADMultiply() {
    for (int32_t type : priorityList) {
        if (!HasCahced(type, ::ADStyle::None)) LoadAD(type, std::string(DEFAULT_USER), false);
    }
}

void ADMgr::ADLoad(int type) {
    if (!sdkInitialized) return;
    if (type == -1) {
        LoadADMultiply();
    } else {
        LoadADBySDKType(type);
    }
}

// ADStyle::None matches any style, so with it the answer depends only on the manager's cache. With
// another style, a manager of a different style answers false even when it has an ad ready.
bool ADMgr::HasCahced(int type, ::ADStyle style) {
    IADManager* manager = Registered(static_cast<ADSDKType>(type));
    if (manager == nullptr) return false;
    if (style != ::ADStyle::None && style != manager->ADStyle()) return false;
    return manager->HasCached();
}

bool ADMgr::HasCached(int style) {
    if (!sdkInitialized) return false;
    for (int32_t type : priorityList) {
        if (HasCahced(type, static_cast<::ADStyle>(style))) return true;
    }
    return false;
}

bool ADMgr::ShowADByADType(int type) {
    IADManager* manager = Registered(static_cast<ADSDKType>(type));
    return manager != nullptr && manager->ADShow();
}

void ADMgr::ADForceClose(int type) {
    if (IADManager* manager = Registered(static_cast<ADSDKType>(type))) manager->ADClose();
}

bool ADMgr::IsConfigAD() {
    return !managerRegistry.empty();
}

// `name` goes only into the label for the guard and does not choose the event, so each Trigger
// method has to pass an event and a text that belong together.
void ADMgr::Raise(AdEvent& event, std::string_view name, ADSDKType type, const std::string& message) {
    // Every subscriber hears every event: one that throws is logged and the next still runs.
    event.RaiseGuarded("ADMgr", fmt::format("a subscriber of {} for {}", name, ADSDKTypeName(type)), type, message);
}

void ADMgr::TriggerADLoadOk(ADSDKType type, const std::string& message) {
    Raise(OnADLoadOk, "OnADLoadOk", type, message);
}

void ADMgr::TriggerADLoadFail(ADSDKType type, const std::string& message) {
    Raise(OnADLoadFail, "OnADLoadFail", type, message);
}

void ADMgr::TriggerADShow(ADSDKType type, const std::string& message) {
    Raise(OnADShow, "OnADShow", type, message);
}

void ADMgr::TriggerADClose(ADSDKType type, const std::string& message) {
    Raise(OnADClose, "OnADClose", type, message);
}

void ADMgr::TriggerADComplete(ADSDKType type, const std::string& message) {
    Raise(OnADComplete, "OnADComplete", type, message);
}

void ADMgr::TriggerADClicked(ADSDKType type, const std::string& message) {
    Raise(OnADClicked, "OnADClicked", type, message);
}

void ADMgr::TriggerADSkiped(ADSDKType type, const std::string& message) {
    Raise(OnADSkiped, "OnADSkiped", type, message);
}

void ADMgr::ReloadOnComplete(ADSDKType type, const std::string& /*message*/) {
    LoadAD(type, std::string(DEFAULT_USER), false);
}

// Differs from the reload after completion in passing retry as true, which lets the manager tell a
// repeat after a failure from an ordinary load.
void ADMgr::ReloadOnLoadFail(ADSDKType type, const std::string& /*message*/) {
    LoadAD(type, std::string(DEFAULT_USER), true);
}

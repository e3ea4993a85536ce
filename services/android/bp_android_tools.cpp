/*
 * Wraps the Java calls to the device-identifier bridge and to the current activity so that a
 * failure ends in a log line and a fallback value. `Awake` settles which instance lives and binds
 * the bridge through `Init`; `Start` then reads the SDK level over that bridge to decide whether
 * to look at permissions. Later bridge calls go through `CallBridge`, while the permission calls
 * fetch the activity anew each time and do not need the bridge.
 */
#include "services/android/bp_android_tools.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

#include "engine/core/engine.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_name.h"
#include "engine/io/device_identifier.h"

namespace {

using engine::Attempt;
using engine::android::AndroidJavaClass;
using engine::android::AndroidJavaObject;

constexpr std::string_view INIT_FAILURE = "[OaidSDKBridge] init sdk fail: ";
// Odd tags for these calls, kept as they are: log searches rely on them.
constexpr std::string_view BRIDGE_FAILURE = "[HasCachedAll] error: ";
constexpr std::string_view DEBUG_FAILURE = "[beginGetLocation] error: ";

void LogActivityFailure(const std::exception& e) {
    engine::Log::Info("DataPersist error : {}: {}", engine::UnqualifiedTypeName(typeid(e)), e.what());
}

/// The current activity; none, logged, when there is none or it cannot be obtained.
std::optional<AndroidJavaObject> ActivityForPermissions() {
    std::optional<AndroidJavaObject> activity;
    if (!Attempt([&] { activity = engine::android::CurrentActivity(); }, LogActivityFailure)) return std::nullopt;
    if (!activity) engine::Log::Info("DataPersist error : there is no current activity");
    return activity;
}

}  // namespace

template <class Call>
bool BpAndroidTools::CallBridge(std::string_view tag, Call&& call) {
    // A missing bridge gives a quiet false; only a call that fails writes an error line.
    if (!oaidBridge) return false;
    return Attempt([&] { call(*oaidBridge); },
                   [&](const std::exception& e) { engine::Log::Error("{}{}{}", Name(), tag, e.what()); });
}

void BpAndroidTools::Awake() {
    // Another live instance makes this one a duplicate. It must leave before `ins` is set, so that
    // the first keeps its place and its bridge.
    if (const BpAndroidTools* live = ins.Get(); live != nullptr && live != this) {
        engine::DestroyImmediate(GetSceneObject());
        return;
    }
    ins = this;
    Init(GetSceneObject().Name());
    engine::SceneManager::Get().DontDestroyOnLoad(GetSceneObject());
}

void BpAndroidTools::Start() {
    // Level 23 leads to the check; level 22 does not, nor does the 0 that stands for an unknown
    // level. An empty list passes the check, so nothing is requested.
    if (getAndroidSDKInt() > LAST_SDK_WITHOUT_RUNTIME_PERMISSIONS && !CheckPermission(permissions)) {
        // The whole list is requested, including names that are already granted.
        RequestPermissions(permissions);
    }
}

void BpAndroidTools::OnDestroy() {
    // A duplicate that `Awake` destroyed must not clear the reference to the instance that stays.
    if (ins.Get() == this) ins = nullptr;
}

void BpAndroidTools::Init(const std::string& objectName) {
    const auto logFailure = [](const std::exception& e) { engine::Log::Warning("{}{}", INIT_FAILURE, e.what()); };
    std::optional<AndroidJavaObject> activity;
    if (!Attempt([&] { activity = engine::android::CurrentActivity(); }, logFailure)) return;
    if (!activity) {
        engine::Log::Info("BpAndroidTools: there is no current activity; the device-identifier bridge is not bound");
        return;
    }
    // A bind that fails keeps the opened class: the bridge's other calls may still answer.
    Attempt(
        [&] {
            oaidBridge.emplace(std::string(OAID_BRIDGE));
            oaidBridge->CallStatic("bind", *activity, objectName);
        },
        logFailure);
}

int BpAndroidTools::getAndroidSDKInt() {
    // Stays 0 when the call below never gets to assign it, which `Start` treats as a level without
    // runtime permissions.
    int level = 0;
    CallBridge(BRIDGE_FAILURE,
               [&](const AndroidJavaClass& bridge) { level = bridge.CallStatic<int32_t>("getAndroidSDKInt"); });
    return level;
}

std::string BpAndroidTools::getDeviceId() {
    std::string id;
    CallBridge(BRIDGE_FAILURE, [&](const AndroidJavaClass& bridge) {
        // The bridge may answer with no string at all. That becomes an empty one, so it takes the
        // same fallback as a missing or failing bridge.
        id = bridge.CallStatic<std::optional<std::string>>("getDeviceId").value_or("");
    });
    return id.empty() ? engine::DeviceIdentifier::Get() : id;
}

void BpAndroidTools::EnableDebug() {
    CallBridge(DEBUG_FAILURE, [](const AndroidJavaClass& bridge) { bridge.CallStatic("enableDebug", true, true); });
}

bool BpAndroidTools::CheckPermission(const std::string& permission) {
    std::optional<AndroidJavaObject> activity = ActivityForPermissions();
    if (!activity) return false;
    int result = PERMISSION_DENIED;
    if (!Attempt([&] { result = activity->Call<int32_t>("checkSelfPermission", permission); }, LogActivityFailure)) {
        return false;
    }
    engine::Log::Info("==============> result :{}", result);
    return result != PERMISSION_DENIED;
}

bool BpAndroidTools::CheckPermission(const std::vector<std::string>& names) {
    // Each name is a separate activity call. With three names of which the second is denied, two
    // calls are made and the third name is not looked at.
    return std::all_of(names.begin(), names.end(),
                       [&](const std::string& permission) { return CheckPermission(permission); });
}

void BpAndroidTools::RequestPermissions(const std::vector<std::string>& names) {
    std::optional<AndroidJavaObject> activity = ActivityForPermissions();
    if (!activity) return;
    // This only sends the request. The user's choice is not read here, so it takes a later
    // `CheckPermission` to learn it.
    Attempt([&] { activity->Call("requestPermissions", names, PERMISSION_REQUEST_CODE); }, LogActivityFailure);
}

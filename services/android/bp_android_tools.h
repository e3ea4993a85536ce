#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/android/android_java_class.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

/// The process-wide Android tool component: when it wakes it binds the device-identifier bridge with the
/// current activity, and it offers the Android SDK level, a device identifier, the bridge's debug switch and
/// the runtime permission check and request. The first to wake stays; a later one removes its own object.
/// Every bridge and activity call is guarded: a failure is logged and the component stays usable.
class BpAndroidTools final : public engine::Component {
public:
    static constexpr std::string_view OAID_BRIDGE = "com.qxv.oaidsdk.OaidSDKBridge";
    /// Android 5.1; the levels above it grant dangerous permissions at run time.
    static constexpr int LAST_SDK_WITHOUT_RUNTIME_PERMISSIONS = 22;
    /// What `checkSelfPermission` answers for a permission that is not granted.
    static constexpr int PERMISSION_DENIED = -1;
    static constexpr int PERMISSION_REQUEST_CODE = 0;

    /// The first instance binds the bridge and keeps its object across scene loads; a later one destroys its own.
    void Awake() override;
    /// Checks `permissions` and asks for them when one is not granted.
    void Start() override;
    /// Only the live instance gives up `ins`.
    void OnDestroy() override;

    /// Binds the bridge with the current activity, telling it `objectName` as the receiver of its messages.
    /// Without an activity nothing is bound; a failure is logged and leaves `oaidBridge` as far as it got.
    void Init(const std::string& objectName);
    /// The device's Android SDK level; 0 without a bridge or when the bridge fails.
    int getAndroidSDKInt();
    /// The bridge's device id; the engine's device identifier when the bridge has none, is missing or fails.
    std::string getDeviceId();
    /// Turns on the bridge's debug output; nothing without a bridge.
    void EnableDebug();
    /// Whether the current activity holds `permission`: every answer but -1 counts as granted; a check that
    /// fails (no activity included) is logged and counts as not granted, so it leads to a request.
    bool CheckPermission(const std::string& permission);
    /// Whether every one of `names` is held, checked in order up to the first that is not; true when empty.
    bool CheckPermission(const std::vector<std::string>& names);
    /// Asks the current activity for the permissions `names` with request code 0; a failure is logged.
    void RequestPermissions(const std::vector<std::string>& names);

    /// No instance, as at launch.
    static void Reset() { ins = nullptr; }

    /// The one live instance.
    static inline engine::Ref<BpAndroidTools> ins;
    std::optional<engine::android::AndroidJavaClass> oaidBridge;
    /// Android permission names the start step checks and asks for; nothing in the game fills it.
    std::vector<std::string> permissions;

private:
    /// Runs `call` with the bridge; false without a bridge, and when it fails, after the error line of the
    /// object's name, `tag` and the failure.
    template <class Call>
    bool CallBridge(std::string_view tag, Call&& call);
};

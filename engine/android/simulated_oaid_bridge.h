#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/android/android_side.h"

namespace engine::android {

/// The desktop's stand-in for the device-identifier bridge class: `bind(activity, objectName)`,
/// `getAndroidSDKInt()`, `getDeviceId()` and `enableDebug(bool, bool)`. A desktop has no advertising id, so
/// the device id is empty unless a test sets one; the SDK level is 23 (the first with runtime permissions)
/// unless set. Every method can be made to throw; each call is logged at debug level.
class SimulatedOaidBridge final : public JavaClassSimulation {
public:
    static constexpr std::string_view JAVA_CLASS = "com.qxv.oaidsdk.OaidSDKBridge";
    static constexpr int32_t DEFAULT_SDK_INT = 23;

    /// Registers a fresh bridge with `side`, replacing an earlier one; the side keeps it.
    static SimulatedOaidBridge& Install(AndroidSide& side);

    /// Answers the four methods; another method, other arguments or a method set to fail throw
    /// `AndroidJavaException`.
    JavaValue CallStatic(std::string_view method, const std::vector<JavaValue>& args) override;

    void SetAndroidSDKInt(int32_t level) { m_sdkInt = level; }
    /// The id `getDeviceId` answers; none answers Java's null.
    void SetDeviceId(std::optional<std::string> deviceId) { m_deviceId = std::move(deviceId); }
    /// `method` throws from now on while `fails`.
    void SetFailing(std::string_view method, bool fails);

    bool IsBound() const { return m_bound; }
    /// The scene object name the last `bind` gave, where the Android side would address its messages.
    const std::string& BoundObject() const { return m_boundObject; }
    bool IsDebugEnabled() const { return m_debug; }

private:
    void Bind(const std::vector<JavaValue>& args);
    void EnableDebug(const std::vector<JavaValue>& args);

    std::set<std::string, std::less<>> m_failing;
    std::optional<std::string> m_deviceId = "";
    std::string m_boundObject;
    int32_t m_sdkInt = DEFAULT_SDK_INT;
    bool m_bound = false;
    bool m_debug = false;
};

}  // namespace engine::android

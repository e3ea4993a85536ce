#pragma once

#include <string>
#include <string_view>

#include "services/ads/networks/bridged_manager_descriptor.h"

/// What the three Xiaomi managers share: the bridge class and its binding, and the shapes of their callbacks. A banner
/// or native ad shows as soon as it has loaded.
class XiaomiNetwork final {
public:
    static constexpr std::string_view JAVA_CLASS = "com.qxv.xiaomiad.XiaoMiADBridge";

    static BridgedNetwork Bridge();

    /// The load success, then its line of the name and "OnADLoadOk" (only while `isDebug` unless `everyBuild`).
    static CallbackRow LoadOk(std::string name, bool everyBuild);
    /// The load failure with the bridge's text, then its line at `level` in every build.
    static CallbackRow LoadError(std::string name, engine::LogLevel level);
    /// A failed show: an error line of the name, `text` and the bridge's text, then the request ends as `follow`
    /// says.
    static CallbackRow ShowFail(std::string name, std::string text, CallbackRow::Follow follow);
};

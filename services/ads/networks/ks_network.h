#pragma once

#include <string>
#include <string_view>

#include "services/ads/networks/bridged_manager_descriptor.h"

/// What the three KS managers share. The network loads and shows in one step: a load only steps the try budget,
/// and a show sends the format's load call, which shows the ad once it has loaded. The three differ only in
/// their identity and that call.
class KSNetwork final {
public:
    static constexpr std::string_view JAVA_CLASS = "com.qxv.kssdk.KSADBridge";

    /// The descriptor of one format whose show sends `loadAndShow`(posId).
    static BridgedManagerDescriptor Descriptor(ADSDKType type, ADStyle style, std::string loadAndShow);
};

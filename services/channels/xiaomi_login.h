#pragma once

#include <optional>
#include <string_view>

#include "engine/android/android_java_class.h"
#include "engine/core/component.h"

/// The Xiaomi channel's login host: binds the Xiaomi channel SDK when it wakes and hands the back key's exit to it.
/// Keeps its object, renamed after the class, across scene loads.
class XiaomiLogin final : public engine::Component {
public:
    static constexpr std::string_view JAVA_CLASS = "com.qxv.xiaomi.XiaoMiBridge";
    static constexpr std::string_view NAME = "XiaomiLogin";
    static constexpr std::string_view LOG_NAME = "Xiaomi Login";

    void Awake() override;
    /// One exit listener per press of the back key.
    void Update() override;

    /// Binds `bridge` and initialises it with the current activity; without an activity nothing is bound.
    void InitBridge();
    /// Hands the exit to the SDK, while bound.
    void SetExitClickListener();

    /// This host's own handle; none until it binds.
    std::optional<engine::android::AndroidJavaClass> bridge;
};

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/android/android_java_class.h"
#include "engine/core/component.h"

/// The Oppo channel's login host: binds the Oppo account SDK when it starts, hands the back key's exit to it and
/// opens the channel's page of further games. Keeps its object across scene loads.
class OppoLogin final : public engine::Component {
public:
    static constexpr std::string_view JAVA_CLASS = "com.qxv.oppoaccount.OppoAccountBridge";
    static constexpr std::string_view LOG_NAME = "Oppo Login";

    /// Keeps the object across scene loads and takes the secret from the channel settings.
    void Awake() override;
    /// Binds the class-wide bridge and initialises it with the activity and `appSecret`; a new bind each start.
    void Start() override;
    /// One `QuitGame` per press of the back key.
    void Update() override;

    /// Opens the channel's games page through the bridge; nothing before a host has bound one. No instance needed.
    static void EnterLeisureSubject();

    /// No bridge, as at launch.
    static void Reset() { bridge.reset(); }

    /// Shared by every host; the last start's handle.
    static inline std::optional<engine::android::AndroidJavaClass> bridge;
    std::string appSecret;
};

#pragma once

#include <functional>

#include "core/run/share_component.h"
#include "engine/core/ref.h"

namespace engine::ui {
class Button;
}

/// The rebirth offer's share button. Sharing needs WeChat, which this build does not have: `Init` keeps nothing,
/// so the button stays hidden and never grants a revive.
class WXShare final : public ShareComponent {
public:
    static constexpr const char* SHARE_CHILD = "Share";

    /// Takes the button of the child "Share", makes it the share, and hides it.
    void Awake() override;
    void Init(int shareRebirthCount, std::function<void()> onShared) override;
    /// Runs `onShared` when set, then shares.
    void OnClickShare();

    engine::Ref<engine::ui::Button> shareButton;
    std::function<void()> onShared;
};

#pragma once

#include <functional>

#include "core/run/ad_buy_ui_port.h"
#include "core/run/share_component.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class SceneObject;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine

/// The watch-ads-to-buy dialog: how many ads of how many are watched, how many uses are left, a watch button and
/// a give-up button. The run scene has two: the rebirth offer, which the scene installs as the run model's
/// dialog, and the shop's materials purchase. `Content` is the dialog on screen; the component stays awake while
/// it is hidden.
class ADBuyUI final : public engine::Component, public ADBuyUIPort {
public:
    bool IsShown() const override;
    void InitADData(int adsNeeded, int adsWatched, int usesLeft, int usesPerRun, std::function<void()> onYes,
                    std::function<void()> onNo) override;
    void UpdateADText(int adsNeeded, int adsWatched, int usesLeft, int usesPerRun) override;
    void Hide() override;
    ShareComponent* FindShareButton() const override { return ShareButton.Get(); }

    /// Watches an ad; the dialog stays.
    void OnClickYes();
    /// Hides the dialog, then gives up.
    void OnClickNo();

    engine::Ref<engine::SceneObject> Content;
    engine::Ref<engine::ui::Text> ADLookCount;
    engine::Ref<engine::ui::Text> UseCount;
    /// The rebirth offer's share button; none on the shop's dialog.
    engine::Ref<ShareComponent> ShareButton;

private:
    std::function<void()> m_onYes;
    std::function<void()> m_onNo;
};

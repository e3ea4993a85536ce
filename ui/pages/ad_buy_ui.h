#pragma once

#include <functional>

#include "core/run/ad_buy_ui_port.h"
#include "engine/core/component.h"

/// The watch-ads-to-buy dialog (the rebirth offer among others), as far as the run needs it for now: it has no
/// screen yet, so each time it shows its counts and is left alone for `DEFAULT_CHOICE_SECONDS` of real time (the
/// game stands still meanwhile) it presses watch.
class ADBuyUI final : public engine::Component, public ADBuyUIPort {
public:
    static constexpr float DEFAULT_CHOICE_SECONDS = 2.0f;

    void Awake() override;
    void OnDestroy() override;

    bool IsShown() const override { return m_shown; }
    void InitADData(int adsNeeded, int adsWatched, int usesLeft, int usesPerRun, std::function<void()> onYes,
                    std::function<void()> onNo) override;
    void UpdateADText(int adsNeeded, int adsWatched, int usesLeft, int usesPerRun) override;
    void Hide() override { m_shown = false; }

    /// Watches an ad; the dialog stays.
    void OnClickYes();
    /// Hides the dialog, then gives up.
    void OnClickNo();

private:
    engine::Routine WatchWhenLeftAlone();

    std::function<void()> m_onYes;
    std::function<void()> m_onNo;
    bool m_shown = false;
};

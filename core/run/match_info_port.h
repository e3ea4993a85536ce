#pragma once

#include <string_view>

/// What the wave timer shows on the run HUD: the countdown, the wave number, the banner, the tint over the arena,
/// the Live level slider and the finish page. The HUD attaches itself while it lives; without one (tests that want
/// none, a scene without HUD) every call does nothing.
class MatchInfoPort {
public:
    virtual ~MatchInfoPort() = default;

    /// The seconds left, as rich text; empty hides them.
    virtual void ShowCountdown(std::string_view text) { (void)text; }
    virtual void ShowWaveNumber(std::string_view text) { (void)text; }
    /// Types `text` out over `seconds`; an empty text empties the banner at once.
    virtual void TypeBanner(std::string_view text, float seconds) {
        (void)text;
        (void)seconds;
    }
    /// Stops any fade of the tint, then fades it to `alpha` over `seconds` after `delay` (0 seconds sets it at once).
    virtual void FadeTint(float alpha, float seconds, float delay) {
        (void)alpha;
        (void)seconds;
        (void)delay;
    }
    /// Shows the slider at `value` (0 to 1); the dots above `currentWave` are white, the others green.
    virtual void ShowLiveLevels(float value, int currentWave) {
        (void)value;
        (void)currentWave;
    }
    virtual void HideLiveLevels() {}
    /// The run has ended: the finish page opens.
    virtual void ShowFinishPage() {}
};

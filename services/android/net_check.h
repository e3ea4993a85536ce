#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"

namespace engine::ui {
class CanvasGroup;
class Graphic;
}  // namespace engine::ui

/// The offline screen: an overlay that covers the screen and holds the pointer while the device reports no
/// network reachability. It shows at once in the first offline frame, its backdrop blinking once (four legs of
/// `BLINK_SECONDS` to transparent and back), and hides in the first frame the network is back.
class NetCheck final : public engine::Component {
public:
    static constexpr float BLINK_SECONDS = 0.15f;
    /// There, back, there, back: the backdrop ends at the alpha it started from.
    static constexpr int BLINK_LEGS = 4;

    /// Keeps the backdrop's resting alpha, where every blink starts and ends.
    void Start() override;
    void Update() override;

    /// The overlay's group: its alpha and its hold on the pointer (set in the scene).
    engine::Ref<engine::ui::CanvasGroup> m_Canvas;
    /// The overlay's backdrop, which blinks each time the overlay shows (set in the scene).
    engine::Ref<engine::ui::Graphic> m_Back;
    /// The device reported no network reachability in the latest frame.
    bool isOffline = false;

private:
    void Show(engine::ui::CanvasGroup& overlay, engine::ui::Graphic& back);
    /// Once: the overlay cannot work without its parts.
    void ReportMissingParts();

    engine::Tween m_blink;
    float m_backAlpha = 1.0f;
    bool m_reported = false;
};

/*
 * Polls network reachability each frame and drives the offline overlay from it. The overlay's own
 * alpha remembers whether it is showing: 0 means hidden, so `Show` runs once per outage, and the
 * online branch writes 0 again to make it ready for the next.
 */
#include "services/android/net_check.h"

#include "engine/core/log.h"
#include "engine/io/network_reachability.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

void NetCheck::Start() {
    if (const engine::ui::Graphic* back = m_Back.Get()) m_backAlpha = back->GetColor().a;
}

void NetCheck::Update() {
    isOffline = !engine::NetworkReachability::Get().IsReachable();
    engine::ui::CanvasGroup* overlay = m_Canvas.Get();
    engine::ui::Graphic* back = m_Back.Get();
    if (!overlay || !back) {
        ReportMissingParts();
        return;
    }
    if (!isOffline) {
        overlay->SetAlpha(0.0f);
        overlay->SetBlocksRaycasts(false);
    } else if (overlay->Alpha() == 0.0f) {
        Show(*overlay, *back);
    }
}

void NetCheck::Show(engine::ui::CanvasGroup& overlay, engine::ui::Graphic& back) {
    // A blink cut short by the network coming back would otherwise leave the backdrop part-faded for good.
    m_blink.Kill();
    // With a resting alpha of 0.6 and a blink stopped at 0.2, the new blink starts from 0.6 again.
    back.SetColor(back.GetColor().WithAlpha(m_backAlpha));
    // Four legs of 0.15 seconds make a blink of 0.6 seconds.
    m_blink =
        engine::DoFade(back, 0.0f, BLINK_SECONDS, engine::Ease::LINEAR).SetLoops(BLINK_LEGS, engine::LoopType::YOYO);
    // A non-zero alpha keeps `Update` from calling `Show` again and restarting the blink in the
    // next frame.
    overlay.SetAlpha(1.0f);
    overlay.SetBlocksRaycasts(true);
}

void NetCheck::ReportMissingParts() {
    if (m_reported) return;
    m_reported = true;
    engine::Log::Error("NetCheck on {}: the overlay group or its backdrop is missing; the offline screen cannot show",
                       Name());
}

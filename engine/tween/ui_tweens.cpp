/*
 * Builds the tweens of UI components. Scale, position, alpha and colour each hand `TweenValue` a
 * getter, read once when the tween starts moving, and a setter called with each blended value. The
 * shake has no target value, so it starts its tween directly and follows a `ShakePath` instead.
 */
#include "engine/tween/ui_tweens.h"

#include "engine/core/random.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/value_tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

Tween DoScale(ui::RectTransform& rect, Vector2 target, float duration, Ease ease) {
    return TweenValue<Vector2>(
        rect, [&rect] { return rect.LocalScale(); }, [&rect](Vector2 scale) { rect.SetLocalScale(scale); }, target,
        duration, ease);
}

Tween DoAnchorPos(ui::RectTransform& rect, Vector2 target, float duration, Ease ease) {
    return TweenValue<Vector2>(
        rect, [&rect] { return rect.AnchoredPosition(); },
        [&rect](Vector2 position) { rect.SetAnchoredPosition(position); }, target, duration, ease);
}

Tween DoFade(ui::CanvasGroup& group, float alpha, float duration, Ease ease) {
    return TweenValue<float>(
        group, [&group] { return group.Alpha(); }, [&group](float value) { group.SetAlpha(value); }, alpha, duration,
        ease);
}

Tween DoFade(ui::Graphic& graphic, float alpha, float duration, Ease ease) {
    return TweenValue<float>(
        graphic, [&graphic] { return graphic.GetColor().a; },
        [&graphic](float value) {
            // The colour is read afresh on each write, so changes made to its other channels
            // during the fade survive.
            Color color = graphic.GetColor();
            color.a = value;
            graphic.SetColor(color);
        },
        alpha, duration, ease);
}

Tween DoColor(ui::Graphic& graphic, Color color, float duration, Ease ease) {
    return TweenValue<Color>(
        graphic, [&graphic] { return graphic.GetColor(); }, [&graphic](Color value) { graphic.SetColor(value); }, color,
        duration, ease);
}

Tween DoShakeAnchorPos(ui::RectTransform& rect, const ShakeSettings& settings) {
    // The linear ease passes plain time on as progress, which keeps the path's slices equally
    // long.
    return TweenSystem::Get().Start(rect, settings.duration, Ease::LINEAR, [&rect, settings]() -> TweenSystem::Apply {
        const Vector2 origin = rect.AnchoredPosition();
        ShakePath path(settings, Random::Service());
        // Each write adds the offset to the stored origin and not to the current position, so
        // kicks do not pile up, and the final zero offset lands on the origin.
        return [&rect, origin, path = std::move(path)](float progress) {
            rect.SetAnchoredPosition(origin + path.OffsetAt(progress));
        };
    });
}

}  // namespace engine

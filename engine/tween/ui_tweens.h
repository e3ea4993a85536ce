#pragma once

#include "engine/core/color.h"
#include "engine/core/vector2.h"
#include "engine/tween/ease.h"
#include "engine/tween/shake_path.h"
#include "engine/tween/tween.h"

namespace engine::ui {
class CanvasGroup;
class Graphic;
class RectTransform;
}  // namespace engine::ui

namespace engine {

/// Tweens of UI components, each from the value it has when the tween starts moving.
Tween DoScale(ui::RectTransform& rect, Vector2 target, float duration, Ease ease);
Tween DoAnchorPos(ui::RectTransform& rect, Vector2 target, float duration, Ease ease);
Tween DoFade(ui::CanvasGroup& group, float alpha, float duration, Ease ease);
/// Fades the graphic's own alpha (an image's, a text's), leaving its colour.
Tween DoFade(ui::Graphic& graphic, float alpha, float duration, Ease ease);
Tween DoColor(ui::Graphic& graphic, Color color, float duration, Ease ease);
/// Shakes the anchored position around where it is when the shake starts, and ends back there (see
/// `ShakeSettings`; the kicks are drawn from the engine's random service when the shake starts).
Tween DoShakeAnchorPos(ui::RectTransform& rect, const ShakeSettings& settings);

}  // namespace engine

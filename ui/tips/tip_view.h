#pragma once

#include "engine/core/ref.h"

namespace engine {
class SceneObject;
namespace ui {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

/// One floating tip object and its parts: its text (on the root), the canvas group that fades it and its icon
/// (the first image among its children), each null where the object has none. `busy` holds from the start of
/// its animation until that animation ends for any reason, so a pooled tip is never taken twice.
struct TipView {
    engine::Ref<engine::ui::RectTransform> rect;
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::ui::CanvasGroup> group;
    engine::Ref<engine::ui::Image> icon;
    bool busy = false;

    /// The parts of `object`.
    static TipView Of(engine::SceneObject& object);
    /// Its object still lives.
    bool IsAlive() const;
    bool IsFree() const { return IsAlive() && !busy; }
};

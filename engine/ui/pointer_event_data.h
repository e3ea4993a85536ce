#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/vector2.h"
#include "engine/ui/raycast_result.h"

namespace engine::ui {

/// The state of the pointer (the mouse standing in for a finger) that every pointer event carries. Positions are
/// screen pixels from the lower-left corner, y up; `RectTransform::ScreenPointToLocalPoint` turns them into a
/// widget's own units. The objects are the ones the event system tracks; any of them may be gone.
struct PointerEventData {
    int button = 0;
    Vector2 position;
    /// Movement since the last frame.
    Vector2 delta;
    Vector2 pressPosition;
    /// Wheel steps this frame; y positive away from the user.
    Vector2 scrollDelta;
    /// The object that took the enter event, the press (down or click handler), the raw object pressed, and the
    /// drag handler chosen at the press.
    Ref<SceneObject> pointerEnter;
    Ref<SceneObject> pointerPress;
    Ref<SceneObject> rawPointerPress;
    Ref<SceneObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    /// Objects the pointer is over, from `pointerEnter` up to the top of its hierarchy.
    std::vector<Ref<SceneObject>> hovered;
    /// A release still makes a click (no drag has begun since the press).
    bool eligibleForClick = false;
    bool dragging = false;
    /// Whether a drag waits until the pointer moved the event system's drag threshold; an initialise-potential-drag
    /// handler may turn it off to begin dragging at once.
    bool useDragThreshold = true;
    int clickCount = 0;
    /// Unscaled engine time of the last press.
    float clickTime = 0.0f;
    /// Set by a handler that consumed the event; reset before each delivery.
    bool used = false;

    void Use() { used = true; }
};

}  // namespace engine::ui

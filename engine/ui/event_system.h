#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/vector2.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/ui_behaviour.h"

namespace engine::ui {

class UISystem;

/// Turns the pointer (the mouse's button 0 standing in for a finger) into UI events, once per frame: press
/// (down, and the potential drag), release (up, click when released over what took the press, end of drag),
/// enter and exit as the pointer moves, drag once it moved past the threshold, and scroll. The object under
/// the pointer is the topmost raycast hit. Press, click, drag and scroll go to the first object up the hierarchy
/// that handles them; enter and exit to every object entered or left. Every call runs behind the engine's
/// dispatch guard, and objects are tracked by `Ref`, so a handler may destroy anything.
///
/// The raycast runs again only when the pointer moved, a button or the wheel was used, or the raycast targets
/// changed (`MarkTargetsChanged`: a graphic, canvas or group shown, hidden or switched); a still pointer keeps
/// the last hit, so a UI that only moves under a still pointer gets its enter and exit at the next change.
class EventSystem final {
public:
    /// Pointer travel in screen pixels before a press turns into a drag.
    static constexpr float DEFAULT_DRAG_THRESHOLD = 10.0f;

    explicit EventSystem(UISystem& system) : m_system(system) {}
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    /// Reads `engine::Input` and processes this frame's pointer (done by the UI system in the input phase).
    void ProcessInput();
    /// Processes one frame of pointer input: `position` in screen pixels from the lower-left, y up; a press and a
    /// release may both come in one frame (press first).
    void Process(Vector2 position, bool pressed, bool released, Vector2 scroll);

    float DragThreshold() const { return m_dragThreshold; }
    void SetDragThreshold(float pixels) { m_dragThreshold = pixels; }
    const PointerEventData& Pointer() const { return m_pointer; }
    /// The pointer is over a raycast target (the game's touch controls ignore such touches).
    bool IsPointerOverGameObject() const { return m_pointer.pointerCurrentRaycast.IsValid(); }

    /// The first object from `object` up that has an active, enabled component handling `handler`, or null.
    static SceneObject* GetEventHandler(SceneObject* object, PointerHandler handler);

    /// What the pointer may hit has changed: the next frame raycasts even if the pointer stood still.
    void MarkTargetsChanged() { m_targetsChanged = true; }
    /// Raycasts run so far.
    uint64_t RaycastCount() const { return m_raycasts; }

    /// The control selected last (a `Selectable` sets itself when pressed), or null when none is or it is gone.
    UIBehaviour* CurrentSelection() const { return m_selection.Get(); }
    /// Null clears the selection.
    void SetCurrentSelection(UIBehaviour* selection) { m_selection = selection; }

private:
    void Raycast(Vector2 position);
    void ProcessPress(SceneObject* over);
    void ProcessRelease(SceneObject* over);
    void ProcessDrag();
    void HandleEnterExit(SceneObject* over);
    /// Calls `handler` on every active, enabled component of `target` that handles it; false when none did.
    bool Execute(SceneObject* target, PointerHandler handler);
    /// Executes on the first handling object from `object` up, and returns it (or null).
    SceneObject* ExecuteHierarchy(SceneObject* object, PointerHandler handler);

    UISystem& m_system;
    PointerEventData m_pointer;
    Ref<SceneObject> m_lastPress;  // what took the previous press, for multi-clicks
    Ref<UIBehaviour> m_selection;
    std::vector<RaycastResult> m_hits;
    float m_dragThreshold = DEFAULT_DRAG_THRESHOLD;
    uint64_t m_raycasts = 0;
    bool m_hasPosition = false;
    bool m_targetsChanged = false;
};

}  // namespace engine::ui

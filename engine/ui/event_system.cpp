/*
 * Turns the pointer's state into calls on UI behaviours. `Process` runs in a fixed order: raycast
 * if needed, press, release, enter and exit, drag, scroll. The steps share `m_pointer`, which
 * carries the press, drag and hover state from one call to the next. Targets are mostly found by
 * climbing from the hit object to the nearest ancestor that handles the event, and `Execute`
 * delivers. Handlers may destroy objects, so whatever must outlive a delivery is held as a `Ref`
 * and read again afterwards.
 */
#include "engine/ui/event_system.h"

#include "engine/core/guard.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {
namespace {

// Presses on the same object closer together than this count as one multi-click.
constexpr float MULTI_CLICK_SECONDS = 0.3f;

using Handler = void (UIBehaviour::*)(PointerEventData&);

struct HandlerEntry {
    PointerHandler flag;
    Handler method;
    const char* name;
};

constexpr HandlerEntry HANDLERS[] = {
    {HANDLES_POINTER_ENTER, &UIBehaviour::OnPointerEnter, "OnPointerEnter"},
    {HANDLES_POINTER_EXIT, &UIBehaviour::OnPointerExit, "OnPointerExit"},
    {HANDLES_POINTER_DOWN, &UIBehaviour::OnPointerDown, "OnPointerDown"},
    {HANDLES_POINTER_UP, &UIBehaviour::OnPointerUp, "OnPointerUp"},
    {HANDLES_POINTER_CLICK, &UIBehaviour::OnPointerClick, "OnPointerClick"},
    {HANDLES_INITIALIZE_POTENTIAL_DRAG, &UIBehaviour::OnInitializePotentialDrag, "OnInitializePotentialDrag"},
    {HANDLES_BEGIN_DRAG, &UIBehaviour::OnBeginDrag, "OnBeginDrag"},
    {HANDLES_DRAG, &UIBehaviour::OnDrag, "OnDrag"},
    {HANDLES_END_DRAG, &UIBehaviour::OnEndDrag, "OnEndDrag"},
    {HANDLES_SCROLL, &UIBehaviour::OnScroll, "OnScroll"},
};

// A flag without a row in the table gets the enter entry, so a new handler kind must be added to
// `HANDLERS`.
const HandlerEntry& EntryOf(PointerHandler handler) {
    for (const HandlerEntry& entry : HANDLERS) {
        if (entry.flag == handler) return entry;
    }
    return HANDLERS[0];
}

// Disabled behaviours do not count, so an event climbs past them to an ancestor.
bool HasHandler(const SceneObject& object, PointerHandler handler) {
    std::vector<UIBehaviour*> behaviours;
    object.GetComponents(behaviours);
    for (const UIBehaviour* behaviour : behaviours) {
        if (behaviour->Handles(handler) && behaviour->IsActiveAndEnabled()) return true;
    }
    return false;
}

// The objects from `from` up to, not including, `stop`, as handles: handlers may destroy any of them.
std::vector<Ref<SceneObject>> ChainUpTo(SceneObject* from, const SceneObject* stop) {
    // With a null `stop` the chain runs up to the root.
    std::vector<Ref<SceneObject>> chain;
    for (SceneObject* at = from; at && at != stop; at = at->Parent())
        chain.emplace_back(at);
    return chain;
}

}  // namespace

SceneObject* EventSystem::GetEventHandler(SceneObject* object, PointerHandler handler) {
    for (SceneObject* at = object; at; at = at->Parent()) {
        if (at->IsAlive() && at->IsActiveInHierarchy() && HasHandler(*at, handler)) return at;
    }
    return nullptr;
}

bool EventSystem::Execute(SceneObject* target, PointerHandler handler) {
    if (!target || !target->IsAlive()) return false;
    std::vector<UIBehaviour*> behaviours;
    target->GetComponents(behaviours);
    // Receivers are gathered as handles before the first call, because a handler may destroy or
    // disable a later one; each is checked again on its turn.
    std::vector<Ref<UIBehaviour>> receivers;
    for (UIBehaviour* behaviour : behaviours) {
        if (behaviour->Handles(handler)) receivers.emplace_back(behaviour);
    }
    const HandlerEntry& entry = EntryOf(handler);
    bool delivered = false;
    for (const Ref<UIBehaviour>& receiver : receivers) {
        UIBehaviour* behaviour = receiver.Get();
        if (!behaviour || !behaviour->IsActiveAndEnabled()) continue;
        m_pointer.used = false;
        Guarded(behaviour->Name(), entry.name, [&] { (behaviour->*entry.method)(m_pointer); });
        delivered = true;
    }
    return delivered;
}

SceneObject* EventSystem::ExecuteHierarchy(SceneObject* object, PointerHandler handler) {
    SceneObject* target = GetEventHandler(object, handler);
    // Returns null if the handler destroyed its own object, so callers never get a dangling
    // pointer.
    Ref<SceneObject> kept(target);
    Execute(target, handler);
    return kept.Get();
}

void EventSystem::ProcessInput() {
    const PixelSize screen = UISystem::ScreenSize();
    const Vector2 mouse = Input::MousePosition();
    // Input counts window pixels from the top; the UI counts from the bottom.
    const Vector2 position{mouse.x, static_cast<float>(screen.height) - mouse.y};
    Process(position, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), Input::MouseScrollDelta());
}

void EventSystem::Process(Vector2 position, bool pressed, bool released, Vector2 scroll) {
    // The first call has no earlier position: it counts as moved, to force a raycast, but its
    // delta is zero.
    const bool moved = !m_hasPosition || position != m_pointer.position;
    const bool scrolled = scroll.SqrMagnitude() > 0.0f;
    m_pointer.delta = m_hasPosition ? position - m_pointer.position : Vector2::Zero();
    m_hasPosition = true;
    m_pointer.position = position;
    m_pointer.scrollDelta = scroll;
    // A still pointer keeps its last hit unless the targets have changed, for instance when a
    // canvas was reordered beneath it.
    if (moved || pressed || released || scrolled || m_targetsChanged) Raycast(position);
    const Ref<SceneObject> over = m_pointer.pointerCurrentRaycast.object;

    // Press and release can come in the same call; taking the press first lets the release
    // complete that click.
    if (pressed) ProcessPress(over.Get());
    if (released) ProcessRelease(over.Get());
    HandleEnterExit(over.Get());
    ProcessDrag();
    if (scrolled) ExecuteHierarchy(over.Get(), HANDLES_SCROLL);
}

void EventSystem::Raycast(Vector2 position) {
    // Cleared before the raycast, so a change reported during it leads to another one on the next
    // call.
    m_targetsChanged = false;
    ++m_raycasts;
    m_system.RaycastAll(position, m_hits);
    m_pointer.pointerCurrentRaycast = m_hits.empty() ? RaycastResult{} : m_hits.front();
}

void EventSystem::ProcessPress(SceneObject* over) {
    PointerEventData& p = m_pointer;
    const Ref<SceneObject> overRef(over);
    p.eligibleForClick = true;
    // Movement up to the press is not part of a drag; with a zero delta `ProcessDrag` does nothing
    // in this call.
    p.delta = Vector2::Zero();
    p.dragging = false;
    // Set before the potential-drag handlers run, so one of them can turn it off and have the drag
    // begin at the first movement.
    p.useDragThreshold = true;
    p.pressPosition = p.position;
    p.pointerPressRaycast = p.pointerCurrentRaycast;

    // A press goes to a down handler; an object that only clicks still takes the press, so its click can come.
    Ref<SceneObject> pressed(ExecuteHierarchy(overRef.Get(), HANDLES_POINTER_DOWN));
    if (!pressed) pressed = Ref<SceneObject>(GetEventHandler(overRef.Get(), HANDLES_POINTER_CLICK));
    const float now = Time::unscaledTime();
    // The gap is measured from the previous press, not the first: presses on one object at 1.0,
    // 1.2 and 1.4 seconds count 1, 2, 3, and one at 1.8 starts again at 1. Unscaled time keeps
    // this independent of the game's speed.
    const bool again = pressed && pressed == m_lastPress && now - p.clickTime < MULTI_CLICK_SECONDS;
    p.clickCount = again ? p.clickCount + 1 : 1;
    p.clickTime = now;
    p.pointerPress = pressed;
    p.rawPointerPress = overRef;
    p.pointerDrag = Ref<SceneObject>(GetEventHandler(overRef.Get(), HANDLES_DRAG));
    // A view that takes no drags may still want to hear of the press (a wheel-scrolled list stops its glide).
    const Ref<SceneObject> listener(GetEventHandler(overRef.Get(), HANDLES_INITIALIZE_POTENTIAL_DRAG));
    // The drag target is told below, so it is left out here to avoid telling it twice.
    if (listener && listener != p.pointerDrag && !HasHandler(*listener.Get(), HANDLES_DRAG)) {
        Execute(listener.Get(), HANDLES_INITIALIZE_POTENTIAL_DRAG);
    }
    Execute(p.pointerDrag.Get(), HANDLES_INITIALIZE_POTENTIAL_DRAG);
}

void EventSystem::ProcessRelease(SceneObject* over) {
    PointerEventData& p = m_pointer;
    const Ref<SceneObject> overRef(over);
    // The pressed object hears of the release wherever the pointer is now; a click also needs the
    // release to resolve to that same object.
    Execute(p.pointerPress.Get(), HANDLES_POINTER_UP);
    // Looked up after the up handlers, which may have disabled or destroyed the button.
    SceneObject* clickHandler = GetEventHandler(overRef.Get(), HANDLES_POINTER_CLICK);
    if (clickHandler && p.pointerPress.Get() == clickHandler && p.eligibleForClick) {
        Execute(clickHandler, HANDLES_POINTER_CLICK);
    }
    p.eligibleForClick = false;
    // Null when a drag took the press away, so the next press counts as a first click.
    m_lastPress = p.pointerPress;
    p.pointerPress = nullptr;
    p.rawPointerPress = nullptr;
    if (p.dragging) Execute(p.pointerDrag.Get(), HANDLES_END_DRAG);
    p.dragging = false;
    p.pointerDrag = nullptr;
}

void EventSystem::ProcessDrag() {
    PointerEventData& p = m_pointer;
    if (!p.pointerDrag || p.delta.SqrMagnitude() <= 0.0f) return;
    if (!p.dragging) {
        // Measured from the press position, so slow movement adds up. Squares avoid a root: with a
        // threshold of 10, a move of (6, 8) gives 100 against 100 and starts the drag.
        const bool farEnough = (p.position - p.pressPosition).SqrMagnitude() >= m_dragThreshold * m_dragThreshold;
        if (p.useDragThreshold && !farEnough) return;
        Execute(p.pointerDrag.Get(), HANDLES_BEGIN_DRAG);
        p.dragging = true;
    }
    // A drag taken by another object (a list under a tile) cancels the tile's press.
    if (p.pointerPress != p.pointerDrag) {
        // Happens once per drag: the press is then null, and `Execute` ignores a null target on
        // later moves.
        Execute(p.pointerPress.Get(), HANDLES_POINTER_UP);
        p.eligibleForClick = false;
        p.pointerPress = nullptr;
        p.rawPointerPress = nullptr;
    }
    Execute(p.pointerDrag.Get(), HANDLES_DRAG);
}

// Moving between siblings sends exit to the old one and enter to the new one; their shared
// ancestors stay hovered and hear nothing.
void EventSystem::HandleEnterExit(SceneObject* over) {
    PointerEventData& p = m_pointer;
    const Ref<SceneObject> overRef(over);
    SceneObject* entered = p.pointerEnter.Get();
    if (entered && entered == over) return;
    // Either the pointer left the UI, or there is no live hovered object whose parents could be
    // compared. Everything still listed gets its exit, and the new chain is then entered right up
    // to the root.
    if (!over || !entered) {
        const std::vector<Ref<SceneObject>> left = std::move(p.hovered);
        p.hovered.clear();
        for (const Ref<SceneObject>& object : left)
            Execute(object.Get(), HANDLES_POINTER_EXIT);
        p.pointerEnter = nullptr;
        if (!overRef) return;
        entered = nullptr;
    }
    SceneObject* common = nullptr;
    for (SceneObject* a = entered; a && !common; a = a->Parent()) {
        for (SceneObject* b = overRef.Get(); b; b = b->Parent()) {
            if (a == b) {
                common = a;
                break;
            }
        }
    }
    // Both chains are fixed before any handler runs, since a handler may move or destroy objects
    // in them.
    const std::vector<Ref<SceneObject>> leaving = ChainUpTo(entered, common);
    const std::vector<Ref<SceneObject>> entering = ChainUpTo(overRef.Get(), common);
    for (const Ref<SceneObject>& object : leaving) {
        // Updated before the call, as is the push on entering, so a handler sees a `hovered` list
        // that already reflects its event.
        std::erase(p.hovered, object);
        Execute(object.Get(), HANDLES_POINTER_EXIT);
    }
    p.pointerEnter = overRef;
    for (const Ref<SceneObject>& object : entering) {
        p.hovered.push_back(object);
        Execute(object.Get(), HANDLES_POINTER_ENTER);
    }
}

}  // namespace engine::ui

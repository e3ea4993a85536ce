#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/core/component.h"
#include "engine/ui/pointer_event_data.h"

namespace engine::ui {

/// Bits of the pointer events a `UIBehaviour` class handles, worked out from its overrides. They sit in the upper
/// half of the class flags, above whatever the engine's own component flags use.
enum PointerHandler : uint32_t {
    HANDLES_POINTER_ENTER = 1u << 16,
    HANDLES_POINTER_EXIT = 1u << 17,
    HANDLES_POINTER_DOWN = 1u << 18,
    HANDLES_POINTER_UP = 1u << 19,
    HANDLES_POINTER_CLICK = 1u << 20,
    HANDLES_INITIALIZE_POTENTIAL_DRAG = 1u << 21,
    HANDLES_BEGIN_DRAG = 1u << 22,
    HANDLES_DRAG = 1u << 23,
    HANDLES_END_DRAG = 1u << 24,
    HANDLES_SCROLL = 1u << 25,
};

/// Base of every UI component: a component that may take pointer events by overriding their virtuals. The event
/// system delivers an event only to classes that override its virtual (seen at compile time, like the engine's
/// frame hooks), and bubbles a press, click, drag or scroll up to the first object with such a handler.
/// Handlers run behind the engine's dispatch guard; they may destroy or deactivate anything, their own object too.
class UIBehaviour : public Component {
public:
    virtual void OnPointerEnter(PointerEventData& /*data*/) {}
    virtual void OnPointerExit(PointerEventData& /*data*/) {}
    virtual void OnPointerDown(PointerEventData& /*data*/) {}
    virtual void OnPointerUp(PointerEventData& /*data*/) {}
    /// A release over the object that took the press, with no drag begun in between.
    virtual void OnPointerClick(PointerEventData& /*data*/) {}
    /// At the press, on the drag handler found then; before any drag.
    virtual void OnInitializePotentialDrag(PointerEventData& /*data*/) {}
    virtual void OnBeginDrag(PointerEventData& /*data*/) {}
    virtual void OnDrag(PointerEventData& /*data*/) {}
    virtual void OnEndDrag(PointerEventData& /*data*/) {}
    virtual void OnScroll(PointerEventData& /*data*/) {}

    template <class T>
    static constexpr uint32_t ClassFlags() {
        using Handler = void (UIBehaviour::*)(PointerEventData&);
        uint32_t flags = Component::ClassFlags<T>();
        if (!std::is_same_v<decltype(&T::OnPointerEnter), Handler>) flags |= HANDLES_POINTER_ENTER;
        if (!std::is_same_v<decltype(&T::OnPointerExit), Handler>) flags |= HANDLES_POINTER_EXIT;
        if (!std::is_same_v<decltype(&T::OnPointerDown), Handler>) flags |= HANDLES_POINTER_DOWN;
        if (!std::is_same_v<decltype(&T::OnPointerUp), Handler>) flags |= HANDLES_POINTER_UP;
        if (!std::is_same_v<decltype(&T::OnPointerClick), Handler>) flags |= HANDLES_POINTER_CLICK;
        if (!std::is_same_v<decltype(&T::OnInitializePotentialDrag), Handler>) {
            flags |= HANDLES_INITIALIZE_POTENTIAL_DRAG;
        }
        if (!std::is_same_v<decltype(&T::OnBeginDrag), Handler>) flags |= HANDLES_BEGIN_DRAG;
        if (!std::is_same_v<decltype(&T::OnDrag), Handler>) flags |= HANDLES_DRAG;
        if (!std::is_same_v<decltype(&T::OnEndDrag), Handler>) flags |= HANDLES_END_DRAG;
        if (!std::is_same_v<decltype(&T::OnScroll), Handler>) flags |= HANDLES_SCROLL;
        return flags;
    }

    /// Whether this component's class overrides the handler of `handler` (one `PointerHandler` bit).
    bool Handles(PointerHandler handler) const { return (Type().classFlags & handler) != 0; }
};

}  // namespace engine::ui

#pragma once

#include <concepts>
#include <memory>

#include "engine/core/object.h"

/// The one way a lower layer calls a higher one. `Interface` declares the calls with do-nothing defaults; the
/// owner of the higher side installs an implementation: start-up an owned one for a process-wide service, a scene
/// component itself for what lives in one scene (it reads as uninstalled once the component is destroyed).
template <class Interface>
class Port final {
public:
    /// The installed implementation, or the do-nothing defaults.
    static Interface& Get() {
        if (Interface* attached = Attached()) return *attached;
        return Owned() ? *Owned() : Defaults();
    }

    static bool IsInstalled() { return Attached() != nullptr || Owned() != nullptr; }

    /// Takes ownership of a process-wide implementation; null puts back the defaults.
    static void Install(std::unique_ptr<Interface> implementation) {
        Reset();
        Owned() = std::move(implementation);
    }

    /// Installs a scene component that implements the interface, for as long as it lives.
    template <class Component>
    requires std::derived_from<Component, Interface> && std::derived_from<Component, engine::Object>
    static void Attach(Component& component) {
        Reset();
        AttachedId() = component.GetObjectId();
        AttachedCast() = [](engine::Object* object) -> Interface* { return static_cast<Component*>(object); };
    }

    /// Removes `component` if it is the one attached (an older component going away keeps a newer one).
    static void Detach(const engine::Object& component) {
        if (AttachedId() == component.GetObjectId()) Reset();
    }

    /// Back to the defaults, as at launch.
    static void Reset() {
        Owned().reset();
        AttachedId() = {};
        AttachedCast() = nullptr;
    }

private:
    using Cast = Interface* (*)(engine::Object*);

    static Interface* Attached() {
        engine::Object* object = engine::Object::Resolve(AttachedId());
        return object != nullptr && AttachedCast() != nullptr ? AttachedCast()(object) : nullptr;
    }
    static Interface& Defaults() {
        static Interface defaults;
        return defaults;
    }
    static std::unique_ptr<Interface>& Owned() {
        static std::unique_ptr<Interface> owned;
        return owned;
    }
    static engine::ObjectId& AttachedId() {
        static engine::ObjectId id;
        return id;
    }
    static Cast& AttachedCast() {
        static Cast cast = nullptr;
        return cast;
    }
};

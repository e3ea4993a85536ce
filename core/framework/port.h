#pragma once

#include <algorithm>
#include <concepts>
#include <memory>
#include <vector>

#include "engine/core/object.h"

template <class Interface>
class Port;

/// Every port installed since launch, so that all of them can be put back at once.
class Ports final {
public:
    /// Puts every port that was ever installed or attached back to its defaults.
    static void ResetAll() {
        for (void (*reset)() : Installed())
            reset();
    }

private:
    template <class Interface>
    friend class Port;

    static void Remember(void (*reset)()) {
        std::vector<void (*)()>& installed = Installed();
        if (std::find(installed.begin(), installed.end(), reset) == installed.end()) installed.push_back(reset);
    }
    static std::vector<void (*)()>& Installed() {
        static std::vector<void (*)()> resets;
        return resets;
    }
};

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
        Ports::Remember(&Reset);
        Owned() = std::move(implementation);
    }

    /// Installs a scene component that implements the interface, for as long as it lives.
    template <class Component>
    requires std::derived_from<Component, Interface> && std::derived_from<Component, engine::Object>
    static void Attach(Component& component) {
        Reset();
        Ports::Remember(&Reset);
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

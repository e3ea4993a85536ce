#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/type_name.h"

namespace engine {

class Component;

/// Bits of the engine callbacks a component class overrides; a class is ticked only for these.
enum EngineHook : uint32_t {
    HOOK_UPDATE = 1u << 0,
    HOOK_FIXED_UPDATE = 1u << 1,
    HOOK_LATE_UPDATE = 1u << 2,
    HOOK_ON_GUI = 1u << 3,
};

/// What the engine knows of a component class, worked out once per class when it is first added.
struct ComponentType {
    std::string name;
    uint32_t engineHooks = 0;
    /// Free for the layer above: a class family may compute its own flags (`T::ClassFlags<T>()`).
    uint32_t classFlags = 0;

    template <class T>
    static const ComponentType& Of();

    /// `component`, which is of this class, as a T (or null): the first ask for each T casts once and the
    /// answer is kept for the class, so later lookups compare no names.
    template <class T>
    T* Cast(Component& component) const;

private:
    enum class Kinship : uint8_t { UNKNOWN, IS_A, UNRELATED };

    mutable std::vector<Kinship> m_kinship;  // by `TypeId` of the type asked for
};

/// True when `member` (e.g. `&T::Update`) is declared by a class below `Base`, i.e. `T` or a class between
/// `T` and `Base` overrides it.
template <class Base, class Member>
constexpr bool OverridesHook(Member) {
    return !std::is_same_v<Member, void (Base::*)()>;
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>

namespace engine {

/// The unqualified name of a type ("GameData" for ::GameData, "Transform" for engine::Transform).
std::string UnqualifiedTypeName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
    static const std::string name = UnqualifiedTypeName(typeid(T));
    return name;
}

/// The next unused type number; `TypeId` hands them out.
uint32_t NextTypeId();

/// A small number of its own for each type, given on first use and kept for the process: lookups by type
/// compare or index by it instead of comparing names.
template <class T>
uint32_t TypeId() {
    static const uint32_t id = NextTypeId();
    return id;
}

}  // namespace engine

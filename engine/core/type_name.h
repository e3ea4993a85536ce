#pragma once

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

}  // namespace engine

#include "engine/android/java_value.h"

#include <array>

namespace engine::android {

std::string_view JavaTypeName(const JavaValue& value) {
    // In the order of the variant's alternatives.
    static constexpr std::array<std::string_view, std::variant_size_v<JavaValue>> NAMES{
        "void", "boolean", "int", "long", "double", "String", "Object"};
    return NAMES[value.index()];
}

}  // namespace engine::android

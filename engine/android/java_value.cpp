/*
 * Names the type held by a Java value and builds the exception for an answer of the wrong type.
 */
#include "engine/android/java_value.h"

#include <array>

#include <fmt/format.h>

namespace engine::android {

std::string_view JavaTypeName(const JavaValue& value) {
    // In the order of the variant's alternatives.
    static constexpr std::array<std::string_view, std::variant_size_v<JavaValue>> NAMES{
        "void", "boolean", "int", "long", "double", "String", "String[]", "Object"};
    // The index counts from 0, so an int32_t at index 2 gives "int"; reordering the variant means
    // reordering the names.
    return NAMES[value.index()];
}

void ThrowWrongAnswer(std::string_view javaClass, std::string_view method, const JavaValue& asked,
                      const JavaValue& answer) {
    throw AndroidJavaException(fmt::format("{}.{} answered {} where {} was asked for", javaClass, method,
                                           JavaTypeName(answer), JavaTypeName(asked)));
}

}  // namespace engine::android

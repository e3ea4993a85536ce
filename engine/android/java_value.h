#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace engine::android {

/// A handle of a Java object on the Android side; here only the current activity is ever handed over.
struct AndroidJavaObject {
    std::string javaClass;
    friend bool operator==(const AndroidJavaObject&, const AndroidJavaObject&) = default;
};

/// A value passed to or answered by a static Java call: nothing (a void method), a bool, an int, a long, a
/// double, a text or an object handle.
using JavaValue = std::variant<std::monostate, bool, int32_t, int64_t, double, std::string, AndroidJavaObject>;

/// The Java name of the type `value` holds ("void", "boolean", "int", "long", "double", "String", "Object").
std::string_view JavaTypeName(const JavaValue& value);

/// A failure on the Android side: a class that cannot be found, a method that is not there or that threw, an
/// answer of another type than the caller asked for, an activity that cannot be obtained.
class AndroidJavaException final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine::android

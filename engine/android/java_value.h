#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine::android {

struct AndroidJavaObject;

/// A value passed to or answered by a Java call: nothing (a void method), a bool, an int, a long, a double, a
/// text, an array of texts or an object handle.
using JavaValue = std::variant<std::monostate, bool, int32_t, int64_t, double, std::string, std::vector<std::string>,
                               AndroidJavaObject>;

/// A handle of a Java object on the Android side; here only the current activity is ever handed over. Its
/// instance methods are answered by the simulation registered for its class.
struct AndroidJavaObject {
    std::string javaClass;

    /// Calls instance `method` with `args` and answers its result as R (the types of
    /// `AndroidJavaClass::CallStatic`). Logged in `AndroidSide::Calls()` like a static call; throws
    /// `AndroidJavaException` when the class has no simulation, or the method fails or answers another type.
    template <class R = void, class... Args>
    R Call(std::string_view method, Args&&... args) const;

    friend bool operator==(const AndroidJavaObject&, const AndroidJavaObject&) = default;

private:
    JavaValue Invoke(std::string_view method, std::vector<JavaValue> args) const;
};

/// The Java name of the type `value` holds ("void", "boolean", "int", "long", "double", "String", "String[]",
/// "Object").
std::string_view JavaTypeName(const JavaValue& value);

/// A failure on the Android side: a class that cannot be found, a method that is not there or that threw, an
/// answer of another type than the caller asked for, an activity that cannot be obtained.
class AndroidJavaException final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// C++ arguments as the Java side takes them.
inline JavaValue ToJava(bool value) {
    return value;
}
inline JavaValue ToJava(int value) {
    return static_cast<int32_t>(value);
}
inline JavaValue ToJava(long long value) {
    return static_cast<int64_t>(value);
}
inline JavaValue ToJava(long value) {
    return static_cast<int64_t>(value);
}
inline JavaValue ToJava(double value) {
    return value;
}
inline JavaValue ToJava(std::string value) {
    return value;
}
inline JavaValue ToJava(std::string_view value) {
    return std::string(value);
}
inline JavaValue ToJava(const char* value) {
    return std::string(value);
}
inline JavaValue ToJava(std::vector<std::string> value) {
    return value;
}
inline JavaValue ToJava(AndroidJavaObject value) {
    return value;
}

/// `asked` is a value of the type the caller wanted, only its type is read.
[[noreturn]] void ThrowWrongAnswer(std::string_view javaClass, std::string_view method, const JavaValue& asked,
                                   const JavaValue& answer);

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

/// `answer` of `javaClass`.`method` as R (nothing for void; for std::optional<T>, none when the answer is
/// nothing, as Java's null); throws `AndroidJavaException` for another type.
template <class R>
R AnswerAs(std::string_view javaClass, std::string_view method, const JavaValue& answer) {
    if constexpr (std::is_void_v<R>) {
        return;
    } else if constexpr (IsOptional<R>::value) {
        if (std::holds_alternative<std::monostate>(answer)) return std::nullopt;
        return AnswerAs<typename R::value_type>(javaClass, method, answer);
    } else {
        if (const R* value = std::get_if<R>(&answer)) return *value;
        ThrowWrongAnswer(javaClass, method, JavaValue(std::in_place_type<R>), answer);
    }
}

template <class R, class... Args>
R AndroidJavaObject::Call(std::string_view method, Args&&... args) const {
    std::vector<JavaValue> values{ToJava(std::forward<Args>(args))...};
    return AnswerAs<R>(javaClass, method, Invoke(method, std::move(values)));
}

}  // namespace engine::android

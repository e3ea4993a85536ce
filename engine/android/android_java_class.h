#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/android/java_value.h"

namespace engine::android {

/// A handle for static calls on one Java class of the Android side. On the desktop the Android side is the
/// simulation registered for that class name with the current engine's `AndroidSide`; every call is logged
/// there. Constructing a handle for a class nobody registered throws `AndroidJavaException`, as a missing class
/// does on a phone. Calls never call back into the game from inside: answers come as queued messages.
class AndroidJavaClass final {
public:
    explicit AndroidJavaClass(std::string javaClass);

    const std::string& JavaClass() const { return m_javaClass; }

    /// Calls static `method` with `args` and answers its result as R (void, bool, int32_t, int64_t, double,
    /// std::string or AndroidJavaObject). Throws `AndroidJavaException` when the method fails or answers
    /// another type.
    template <class R = void, class... Args>
    R CallStatic(std::string_view method, Args&&... args) const {
        std::vector<JavaValue> values{JavaValue(ToJava(std::forward<Args>(args)))...};
        JavaValue answer = Call(method, std::move(values));
        if constexpr (std::is_void_v<R>) {
            return;
        } else {
            return Answer<R>(method, answer);
        }
    }

private:
    static JavaValue ToJava(bool value) { return value; }
    static JavaValue ToJava(int value) { return static_cast<int32_t>(value); }
    static JavaValue ToJava(long long value) { return static_cast<int64_t>(value); }
    static JavaValue ToJava(long value) { return static_cast<int64_t>(value); }
    static JavaValue ToJava(double value) { return value; }
    static JavaValue ToJava(std::string value) { return value; }
    static JavaValue ToJava(std::string_view value) { return std::string(value); }
    static JavaValue ToJava(const char* value) { return std::string(value); }
    static JavaValue ToJava(AndroidJavaObject value) { return value; }

    JavaValue Call(std::string_view method, std::vector<JavaValue> args) const;
    template <class R>
    R Answer(std::string_view method, const JavaValue& answer) const {
        if (const R* value = std::get_if<R>(&answer)) return *value;
        ThrowWrongAnswer(method, JavaValue(std::in_place_type<R>), answer);
    }
    /// `asked` is a value of the type the caller wanted, only its type is read.
    [[noreturn]] void ThrowWrongAnswer(std::string_view method, const JavaValue& asked, const JavaValue& answer) const;

    std::string m_javaClass;
};

/// The engine's current Android activity: the handle when there is one, none when there is none, and
/// `AndroidJavaException` when obtaining it fails (tests choose which through `AndroidSide::SetActivity`).
std::optional<AndroidJavaObject> CurrentActivity();

}  // namespace engine::android

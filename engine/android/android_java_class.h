#pragma once

#include <optional>
#include <string>
#include <string_view>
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
    /// std::string, std::vector<std::string> or AndroidJavaObject; std::optional of one of them takes a Java null
    /// as none). Throws `AndroidJavaException` when the method fails
    /// or answers another type.
    template <class R = void, class... Args>
    R CallStatic(std::string_view method, Args&&... args) const {
        std::vector<JavaValue> values{ToJava(std::forward<Args>(args))...};
        return AnswerAs<R>(m_javaClass, method, Call(method, std::move(values)));
    }

private:
    JavaValue Call(std::string_view method, std::vector<JavaValue> args) const;

    std::string m_javaClass;
};

/// The engine's current Android activity: the handle when there is one, none when there is none, and
/// `AndroidJavaException` when obtaining it fails (tests choose which through `AndroidSide::SetActivity`).
std::optional<AndroidJavaObject> CurrentActivity();

}  // namespace engine::android

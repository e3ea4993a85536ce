#include "engine/android/android_java_class.h"

#include <exception>

#include <fmt/format.h>

#include "engine/android/android_side.h"

namespace engine::android {
namespace {

constexpr std::string_view ACTIVITY_CLASS = "com.unity3d.player.UnityActivity";

}  // namespace

AndroidJavaClass::AndroidJavaClass(std::string javaClass) : m_javaClass(std::move(javaClass)) {
    if (!AndroidSide::Get().Find(m_javaClass)) throw AndroidJavaException(fmt::format("no Java class {}", m_javaClass));
}

JavaValue AndroidJavaClass::Call(std::string_view method, std::vector<JavaValue> args) const {
    AndroidSide& side = AndroidSide::Get();
    side.RecordCall({m_javaClass, std::string(method), args});
    // Looked up again on every call: the class may have been given another simulation since this handle was made.
    JavaClassSimulation* simulation = side.Find(m_javaClass);
    if (!simulation) throw AndroidJavaException(fmt::format("no Java class {}", m_javaClass));
    try {
        return simulation->CallStatic(method, args);
    } catch (const AndroidJavaException&) {
        throw;
    } catch (const std::exception& e) {
        throw AndroidJavaException(fmt::format("{}.{} threw: {}", m_javaClass, method, e.what()));
    }
}

void AndroidJavaClass::ThrowWrongAnswer(std::string_view method, const JavaValue& asked,
                                        const JavaValue& answer) const {
    throw AndroidJavaException(fmt::format("{}.{} answered {} where {} was asked for", m_javaClass, method,
                                           JavaTypeName(answer), JavaTypeName(asked)));
}

std::optional<AndroidJavaObject> CurrentActivity() {
    switch (AndroidSide::Get().Activity()) {
        case ActivityState::Present:
            return AndroidJavaObject{std::string(ACTIVITY_CLASS)};
        case ActivityState::Absent:
            return std::nullopt;
        case ActivityState::Throwing:
            break;
    }
    throw AndroidJavaException("the current activity cannot be obtained");
}

}  // namespace engine::android

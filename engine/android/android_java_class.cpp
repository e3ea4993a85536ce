#include "engine/android/android_java_class.h"

#include <exception>

#include <fmt/format.h>

#include "engine/android/android_side.h"

namespace engine::android {
namespace {

enum class CallKind { STATIC, INSTANCE };

/// Logs the call, then hands it to the simulation of `javaClass`; any failure reaches the caller as a Java
/// exception naming class and method.
JavaValue Route(const std::string& javaClass, std::string_view method, std::vector<JavaValue> args, CallKind kind) {
    AndroidSide& side = AndroidSide::Get();
    side.RecordCall({javaClass, std::string(method), args});
    // Looked up again on every call: the class may have been given another simulation since the handle was made.
    JavaClassSimulation* simulation = side.Find(javaClass);
    if (!simulation) throw AndroidJavaException(fmt::format("no Java class {}", javaClass));
    try {
        return kind == CallKind::STATIC ? simulation->CallStatic(method, args) : simulation->Call(method, args);
    } catch (const AndroidJavaException&) {
        throw;
    } catch (const std::exception& e) {
        throw AndroidJavaException(fmt::format("{}.{} threw: {}", javaClass, method, e.what()));
    }
}

}  // namespace

AndroidJavaClass::AndroidJavaClass(std::string javaClass) : m_javaClass(std::move(javaClass)) {
    if (!AndroidSide::Get().Find(m_javaClass)) throw AndroidJavaException(fmt::format("no Java class {}", m_javaClass));
}

JavaValue AndroidJavaClass::Call(std::string_view method, std::vector<JavaValue> args) const {
    return Route(m_javaClass, method, std::move(args), CallKind::STATIC);
}

JavaValue AndroidJavaObject::Invoke(std::string_view method, std::vector<JavaValue> args) const {
    return Route(javaClass, method, std::move(args), CallKind::INSTANCE);
}

std::optional<AndroidJavaObject> CurrentActivity() {
    switch (AndroidSide::Get().Activity()) {
        case ActivityState::Present:
            return AndroidJavaObject{std::string(AndroidSide::ACTIVITY_CLASS)};
        case ActivityState::Absent:
            return std::nullopt;
        case ActivityState::Throwing:
            break;
    }
    throw AndroidJavaException("the current activity cannot be obtained");
}

}  // namespace engine::android

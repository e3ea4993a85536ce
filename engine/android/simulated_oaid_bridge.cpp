/*
 * Answers the static Java calls made to the device-identifier bridge from plain member state.
 * CallStatic picks the branch by method name, checks the argument types with Takes, and reports a
 * mismatch through ThrowSignature. Bind and EnableDebug store what they are given, for the
 * accessors to read back.
 */
#include "engine/android/simulated_oaid_bridge.h"

#include <memory>
#include <variant>

#include <fmt/format.h>

#include "engine/core/log.h"

namespace engine::android {
namespace {

constexpr std::string_view BIND = "bind";
constexpr std::string_view GET_ANDROID_SDK_INT = "getAndroidSDKInt";
constexpr std::string_view GET_DEVICE_ID = "getDeviceId";
constexpr std::string_view ENABLE_DEBUG = "enableDebug";

/// Whether `args` hold exactly the types `Types`, in order.
template <class... Types>
bool Takes(const std::vector<JavaValue>& args) {
    // The size check comes first, so the indexing below stays in range. The fold runs left to
    // right and stops at the first mismatch. With no types it is true, so Takes<>() accepts only
    // an empty list.
    if (args.size() != sizeof...(Types)) return false;
    size_t index = 0;
    return (std::holds_alternative<Types>(args[index++]) && ...);
}

[[noreturn]] void ThrowSignature(std::string_view method, const std::vector<JavaValue>& args) {
    std::string types;
    for (const JavaValue& arg : args)
        types += fmt::format("{}{}", types.empty() ? "" : ", ", JavaTypeName(arg));
    throw AndroidJavaException(fmt::format("{}.{} does not take ({})", SimulatedOaidBridge::JAVA_CLASS, method, types));
}

}  // namespace

SimulatedOaidBridge& SimulatedOaidBridge::Install(AndroidSide& side) {
    auto bridge = std::make_shared<SimulatedOaidBridge>();
    // Taken before the pointer is moved away; the object itself stays where it is, so the
    // reference is valid for as long as the side keeps the bridge.
    SimulatedOaidBridge& installed = *bridge;
    side.Register(std::string(JAVA_CLASS), std::move(bridge));
    return installed;
}

JavaValue SimulatedOaidBridge::CallStatic(std::string_view method, const std::vector<JavaValue>& args) {
    Log::Debug("{}.{} called with {} arguments", JAVA_CLASS, method, args.size());
    // Comes before the name and argument checks, so a scripted failure wins over a wrong
    // signature.
    if (m_failing.contains(method)) {
        throw AndroidJavaException(fmt::format("{}.{} failed as scripted", JAVA_CLASS, method));
    }
    if (method == BIND) {
        Bind(args);
        return {};
    }
    if (method == GET_ANDROID_SDK_INT) {
        if (!Takes<>(args)) ThrowSignature(method, args);
        return m_sdkInt;
    }
    if (method == GET_DEVICE_ID) {
        if (!Takes<>(args)) ThrowSignature(method, args);
        return m_deviceId ? JavaValue(*m_deviceId) : JavaValue{};
    }
    if (method == ENABLE_DEBUG) {
        EnableDebug(args);
        return {};
    }
    throw AndroidJavaException(fmt::format("{} has no method {}", JAVA_CLASS, method));
}

void SimulatedOaidBridge::SetFailing(std::string_view method, bool fails) {
    if (fails) {
        m_failing.emplace(method);
    } else if (auto found = m_failing.find(method); found != m_failing.end()) {
        // Erases through the iterator found above, since the transparent lookup takes a
        // string_view without building a string.
        m_failing.erase(found);
    }
}

void SimulatedOaidBridge::Bind(const std::vector<JavaValue>& args) {
    // Checked before anything is stored, so a bad call keeps the previous binding and std::get
    // below cannot fail.
    if (!Takes<AndroidJavaObject, std::string>(args)) ThrowSignature(BIND, args);
    m_bound = true;
    m_boundObject = std::get<std::string>(args[1]);
}

void SimulatedOaidBridge::EnableDebug(const std::vector<JavaValue>& args) {
    if (!Takes<bool, bool>(args)) ThrowSignature(ENABLE_DEBUG, args);
    // Debug is on only when both flags are true: (true, false) turns it off, even if it was on.
    m_debug = std::get<bool>(args[0]) && std::get<bool>(args[1]);
}

}  // namespace engine::android

/*
 * Answers calls to a channel's bridge class by checking them against its row. A call passes three
 * gates in order: the method must exist, the argument types must match, and no failure may be set
 * for it; then it is logged and returns an empty value. `FailWith` and `Heal` edit the list of
 * failures that the last gate reads.
 */
#include "engine/android/simulated_channel_bridge.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/log.h"

namespace engine::android {
namespace {

std::string TypeList(const std::vector<std::string_view>& types) {
    return fmt::format("{}", fmt::join(types, ", "));
}

std::string TypeList(const std::vector<JavaValue>& args) {
    std::vector<std::string_view> types;
    for (const JavaValue& arg : args)
        types.push_back(JavaTypeName(arg));
    return TypeList(types);
}

}  // namespace

JavaValue SimulatedChannelBridge::CallStatic(std::string_view method, const std::vector<JavaValue>& args) {
    const ChannelBridgeMethod* row = FindMethod(method);
    if (!row) throw AndroidJavaException(fmt::format("{} has no method {}", m_row.javaClass, method));
    const std::string given = TypeList(args);
    // Comparing the joined lists checks count, order and type at once: "Object, String" differs
    // from both "Object" and "String, Object". Without arguments both sides are empty and match.
    if (given != TypeList(row->argTypes)) {
        throw AndroidJavaException(
            fmt::format("{}.{} takes ({}), was given ({})", m_row.javaClass, method, TypeList(row->argTypes), given));
    }
    auto failure = std::find_if(m_failures.begin(), m_failures.end(),
                                [&](const Failure& candidate) { return candidate.method == method; });
    // Comes after the type check, so a badly typed call reports its types even while the method is
    // set to fail.
    if (failure != m_failures.end()) throw AndroidJavaException(failure->message);
    Log::Info("{}.{}({}) on the simulated Android side: {}", m_row.javaClass, method, given, row->effect);
    return {};
}

void SimulatedChannelBridge::FailWith(std::string_view method, std::string message) {
    if (!FindMethod(method)) {
        Log::Warning("{} has no method {} to make fail", m_row.javaClass, method);
        return;
    }
    // Keeps one failure per method; `CallStatic` takes the first match, so an older entry would
    // hide the new message.
    Heal(method);
    m_failures.push_back({std::string(method), std::move(message)});
}

void SimulatedChannelBridge::Heal(std::string_view method) {
    std::erase_if(m_failures, [&](const Failure& failure) { return failure.method == method; });
}

const ChannelBridgeMethod* SimulatedChannelBridge::FindMethod(std::string_view method) const {
    auto it = std::find_if(m_row.methods.begin(), m_row.methods.end(),
                           [&](const ChannelBridgeMethod& candidate) { return candidate.name == method; });
    return it == m_row.methods.end() ? nullptr : &*it;
}

}  // namespace engine::android

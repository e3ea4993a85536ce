/*
 * Answers the permission calls made on the current activity from a small table of scripted
 * answers. Setters fill the table, one entry per permission, and instance calls read it after
 * checking their arguments as strictly as a Java signature. Permission requests are only recorded
 * and never touch the table, so a later check answers as before.
 */
#include "engine/android/simulated_activity.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/log.h"

namespace engine::android {
namespace {

constexpr std::string_view CHECK_SELF_PERMISSION = "checkSelfPermission";
constexpr std::string_view REQUEST_PERMISSIONS = "requestPermissions";

/// The argument `index` of `method` as a T; throws, as a mismatched Java signature would, when it is not one.
template <class T>
const T& Argument(std::string_view method, const std::vector<JavaValue>& args, size_t index, size_t count) {
    // The count is compared first, which keeps the index in range. The type must match exactly: an
    // int64_t does not pass for an int32_t. The returned reference points into `args` and lives no
    // longer than it.
    const T* value = args.size() == count ? std::get_if<T>(&args[index]) : nullptr;
    if (!value) {
        throw AndroidJavaException(fmt::format("{}.{}: no method of that name takes these {} arguments",
                                               AndroidSide::ACTIVITY_CLASS, method, args.size()));
    }
    return *value;
}

/// The scripted answer of `permission` in `answers` (const or not), or their end.
template <class Answers>
auto FindAnswer(Answers& answers, std::string_view permission) {
    return std::find_if(answers.begin(), answers.end(),
                        [&](const auto& answer) { return answer.permission == permission; });
}

}  // namespace

// Null as well when no simulation at all is registered for the class.
SimulatedActivity* SimulatedActivity::Of(AndroidSide& side) {
    return dynamic_cast<SimulatedActivity*>(side.Find(AndroidSide::ACTIVITY_CLASS));
}

JavaValue SimulatedActivity::CallStatic(std::string_view method, const std::vector<JavaValue>&) {
    throw AndroidJavaException(fmt::format("{} has no static method {}", AndroidSide::ACTIVITY_CLASS, method));
}

JavaValue SimulatedActivity::Call(std::string_view method, const std::vector<JavaValue>& args) {
    if (method == CHECK_SELF_PERMISSION) return CheckSelfPermission(args);
    if (method == REQUEST_PERMISSIONS) {
        RequestPermissions(args);
        return {};
    }
    throw AndroidJavaException(fmt::format("{} has no method {}", AndroidSide::ACTIVITY_CLASS, method));
}

void SimulatedActivity::SetPermissionAnswer(std::string permission, int32_t answer) {
    Answer& scripted = AnswerFor(std::move(permission));
    scripted.value = answer;
    // The latest setter wins: a plain answer also ends an earlier order to throw.
    scripted.throws = false;
}

void SimulatedActivity::SetPermissionThrows(std::string permission) {
    AnswerFor(std::move(permission)).throws = true;
}

int32_t SimulatedActivity::CheckSelfPermission(const std::vector<JavaValue>& args) const {
    const auto& permission = Argument<std::string>(CHECK_SELF_PERMISSION, args, 0, 1);
    auto scripted = FindAnswer(m_answers, permission);
    // Having no entry is the normal case and means granted.
    if (scripted == m_answers.end()) return PERMISSION_GRANTED;
    if (scripted->throws) {
        throw AndroidJavaException(fmt::format("{}.{}: the permission {} cannot be checked",
                                               AndroidSide::ACTIVITY_CLASS, CHECK_SELF_PERMISSION,
                                               Log::Excerpt(permission)));
    }
    return scripted->value;
}

void SimulatedActivity::RequestPermissions(const std::vector<JavaValue>& args) {
    const auto& permissions = Argument<std::vector<std::string>>(REQUEST_PERMISSIONS, args, 0, 2);
    const int32_t requestCode = Argument<int32_t>(REQUEST_PERMISSIONS, args, 1, 2);
    // Checked after the arguments, so a malformed call reports its signature even while requests
    // are set to throw. A request that throws is not recorded.
    if (m_requestsThrow) {
        throw AndroidJavaException(
            fmt::format("{}.{}: the request cannot be made", AndroidSide::ACTIVITY_CLASS, REQUEST_PERMISSIONS));
    }
    m_requests.push_back({permissions, requestCode});
}

// Finds or adds the entry; a new one starts as granted and not throwing. The reference is good
// only until the next entry is added, as the vector may move its elements, so callers use it at
// once.
SimulatedActivity::Answer& SimulatedActivity::AnswerFor(std::string permission) {
    auto scripted = FindAnswer(m_answers, permission);
    if (scripted != m_answers.end()) return *scripted;
    return m_answers.emplace_back(Answer{std::move(permission)});
}

}  // namespace engine::android

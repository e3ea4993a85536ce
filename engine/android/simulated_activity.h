#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/android/android_side.h"

namespace engine::android {

/// The desktop's current activity: it answers runtime permission checks as tests script them (every permission
/// is granted unless told otherwise, as a desktop has nothing to refuse) and keeps every permission request.
/// A request changes no answer: nobody is there to grant or refuse it.
class SimulatedActivity final : public JavaClassSimulation {
public:
    /// What `checkSelfPermission` answers, as Android's PackageManager does.
    static constexpr int32_t PERMISSION_GRANTED = 0;
    static constexpr int32_t PERMISSION_DENIED = -1;

    struct PermissionRequest {
        std::vector<std::string> permissions;
        int32_t requestCode = 0;
        friend bool operator==(const PermissionRequest&, const PermissionRequest&) = default;
    };

    /// The activity simulated behind `side`'s activity class, or null when a test put something else there.
    static SimulatedActivity* Of(AndroidSide& side);

    /// The activity has no static methods: throws `AndroidJavaException`.
    JavaValue CallStatic(std::string_view method, const std::vector<JavaValue>& args) override;
    /// `checkSelfPermission(String)` → int and `requestPermissions(String[], int)`; another method or other
    /// arguments throw `AndroidJavaException`.
    JavaValue Call(std::string_view method, const std::vector<JavaValue>& args) override;

    /// `checkSelfPermission(permission)` answers `answer` from now on.
    void SetPermissionAnswer(std::string permission, int32_t answer);
    /// `checkSelfPermission(permission)` throws from now on.
    void SetPermissionThrows(std::string permission);
    /// `requestPermissions` throws from now on while `throws`.
    void SetRequestsThrow(bool throws) { m_requestsThrow = throws; }
    /// Every request made, oldest first.
    const std::vector<PermissionRequest>& Requests() const { return m_requests; }

private:
    struct Answer {
        std::string permission;
        int32_t value = PERMISSION_GRANTED;
        bool throws = false;
    };

    int32_t CheckSelfPermission(const std::vector<JavaValue>& args) const;
    void RequestPermissions(const std::vector<JavaValue>& args);
    Answer& AnswerFor(std::string permission);

    std::vector<Answer> m_answers;
    std::vector<PermissionRequest> m_requests;
    bool m_requestsThrow = false;
};

}  // namespace engine::android

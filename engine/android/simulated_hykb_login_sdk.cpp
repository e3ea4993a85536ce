/*
 * Simulates the login SDK with a queue of answers. Calls pass through Enter, which records them
 * and throws any scripted failure, and then change the state or queue an Answer. PollInput later
 * hands the queued answers to the listeners given to Init. Anti-addiction failures bypass the
 * queue and reach their listener directly.
 */
#include "engine/android/simulated_hykb_login_sdk.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

#include "engine/core/guard.h"
#include "engine/core/log.h"

namespace engine::android {

void SimulatedHykbLoginSdk::Init(std::string_view gameId, int orientation, HykbListeners listeners) {
    // Runs before any change, so a call scripted to throw is still recorded but leaves the
    // listeners and the queue as they were.
    Enter(Operation::INIT, fmt::format("Init {} {}", gameId, orientation));
    if (m_listeners) Log::Warning("Hykb SDK (simulated): initialised again; the new listeners replace the old");
    Log::Info("Hykb SDK (simulated): initialising game {} in orientation {}", gameId, orientation);
    m_listeners = std::move(listeners);
    // The outcome is fixed now: a ScriptInit call made before the next PollInput does not alter
    // this answer.
    m_due.push_back(m_initFailure ? Answer{Answer::Kind::INIT_FAILED, {}, *m_initFailure}
                                  : Answer{Answer::Kind::INIT_SUCCEEDED});
}

std::optional<HykbUser> SimulatedHykbLoginSdk::GetUser() {
    Enter(Operation::GET_USER, "GetUser");
    return m_user;
}

void SimulatedHykbLoginSdk::Login() {
    Enter(Operation::LOGIN, "Login");
    RequireInitialized("Login");
    AnswerLogin(Answer::Kind::LOGGED_IN);
}

void SimulatedHykbLoginSdk::Logout() {
    Enter(Operation::LOGOUT, "Logout");
    RequireInitialized("Logout");
    Log::Info("Hykb SDK (simulated): logged out");
    // Only the current user is cleared. Login answers already queued are still delivered, and no
    // listener is told of the logout.
    m_user.reset();
}

void SimulatedHykbLoginSdk::SwitchAccount() {
    Enter(Operation::SWITCH_ACCOUNT, "SwitchAccount");
    RequireInitialized("SwitchAccount");
    AnswerLogin(Answer::Kind::SWITCHED);
}

void SimulatedHykbLoginSdk::PollInput() {
    // Taken out first: an answer's listener may call again, and that answer waits for the next frame.
    std::vector<Answer> due;
    // The swap leaves m_due empty, so a listener that calls Login adds to the new queue without
    // disturbing the loop over the old one.
    due.swap(m_due);
    for (const Answer& answer : due)
        Guarded("Hykb SDK", "listener", [&] { Deliver(answer); });
}

void SimulatedHykbLoginSdk::FailWith(Operation operation, std::string message) {
    // Removing the old entry first keeps at most one failure per operation, so the newest message
    // is the one thrown.
    Heal(operation);
    m_failures.emplace_back(operation, std::move(message));
}

void SimulatedHykbLoginSdk::Heal(Operation operation) {
    std::erase_if(m_failures, [&](const auto& failure) { return failure.first == operation; });
}

void SimulatedHykbLoginSdk::FailAntiAddiction(int code, const std::string& message, Thread thread) {
    if (!m_listeners || !m_listeners->antiAddiction) {
        Log::Warning("Hykb SDK (simulated): anti-addiction failure {} before an initialisation; dropped", code);
        return;
    }
    HykbAntiAddictionListener& listener = *m_listeners->antiAddiction;
    if (thread == Thread::CALLER) {
        listener.OnFailed(code, message);
        return;
    }
    // Capturing by reference works because the join below keeps this frame alive until the
    // listener returns.
    std::thread sdkThread([&] { listener.OnFailed(code, message); });
    sdkThread.join();
}

void SimulatedHykbLoginSdk::Enter(Operation operation, std::string call) {
    m_calls.push_back(std::move(call));
    auto failure = std::find_if(m_failures.begin(), m_failures.end(),
                                [&](const auto& candidate) { return candidate.first == operation; });
    if (failure != m_failures.end()) throw std::runtime_error(failure->second);
}

void SimulatedHykbLoginSdk::RequireInitialized(std::string_view call) const {
    // Only stored listeners count: after an Init that is scripted to answer INIT_FAILED, Login
    // still passes this check.
    if (!m_listeners) throw std::runtime_error(fmt::format("Hykb SDK: {} before Init", call));
}

void SimulatedHykbLoginSdk::AnswerLogin(Answer::Kind success) {
    // A failed login or switch leaves m_user alone, so whoever was logged in before stays so.
    if (const auto* failure = std::get_if<Failure>(&m_loginOutcome)) {
        m_due.push_back({Answer::Kind::LOGIN_FAILED, {}, *failure});
        return;
    }
    // The user changes at once, so GetUser returns the new account before the listener hears of it
    // on the next PollInput.
    m_user = std::get<HykbUser>(m_loginOutcome);
    Log::Info("Hykb SDK (simulated): user {} logged in", Log::Excerpt(m_user->userId));
    m_due.push_back({success, *m_user});
}

void SimulatedHykbLoginSdk::Deliver(const Answer& answer) {
    if (!m_listeners) return;
    // Uses the listeners held at delivery time, so an answer queued before a second Init goes to
    // the new ones. Each listener may be null, and its answer is then dropped.
    HykbListeners& listeners = *m_listeners;
    switch (answer.kind) {
        case Answer::Kind::INIT_SUCCEEDED:
            if (listeners.init) listeners.init->OnInitSucceed();
            break;
        case Answer::Kind::INIT_FAILED:
            if (listeners.init) listeners.init->OnInitFailed(answer.failure.code, answer.failure.message);
            break;
        case Answer::Kind::LOGGED_IN:
            if (listeners.login) listeners.login->OnLoginSucceed(answer.user);
            break;
        case Answer::Kind::SWITCHED:
            if (listeners.login) listeners.login->OnSwitchUser(answer.user);
            break;
        case Answer::Kind::LOGIN_FAILED:
            if (listeners.login) listeners.login->OnLoginFailed(answer.failure.code, answer.failure.message);
            break;
    }
}

}  // namespace engine::android

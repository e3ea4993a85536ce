#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/android/hykb_login_sdk.h"

namespace engine::android {

/// The desktop's stand-in for the Hykb login SDK. Every call is recorded (`Calls`) and logged without the user's
/// token; answers follow a script and reach the init and login listeners at the start of the next frame, on the
/// main thread. Anti-addiction failures come only when a test sends one, on the calling thread or on another.
/// Out of the box the initialisation succeeds, nobody is logged in and a login logs in `DESKTOP_USER`.
class SimulatedHykbLoginSdk final : public HykbLoginSdk {
public:
    /// A failure the SDK reports with its code and message.
    struct Failure {
        int code = 0;
        std::string message{};
    };
    /// What a login or an account switch gives: the account, or a failure.
    using LoginOutcome = std::variant<HykbUser, Failure>;
    enum class Operation { INIT, GET_USER, LOGIN, LOGOUT, SWITCH_ACCOUNT };
    enum class Thread { CALLER, OTHER };

    static HykbUser DesktopUser() { return {"100861", "Desktop player", "desktop-token"}; }

    /// Recorded as "Init <game id> <orientation>", "GetUser", "Login", "Logout" or "SwitchAccount". A call made
    /// to throw throws `std::runtime_error`, as do login, logout and switch before an initialisation.
    void Init(std::string_view gameId, int orientation, HykbListeners listeners) override;
    std::optional<HykbUser> GetUser() override;
    void Login() override;
    void Logout() override;
    void SwitchAccount() override;
    /// Delivers the answers due.
    void PollInput() override;

    /// How the next initialisations end: none succeeds, a failure fails.
    void ScriptInit(std::optional<Failure> failure) { m_initFailure = std::move(failure); }
    /// What the next logins and account switches give.
    void ScriptLogin(LoginOutcome outcome) { m_loginOutcome = std::move(outcome); }
    /// Who is logged in from now on (none: nobody).
    void SetUser(std::optional<HykbUser> user) { m_user = std::move(user); }
    /// From now on `operation` throws with `message`.
    void FailWith(Operation operation, std::string message);
    /// `operation` works again.
    void Heal(Operation operation);
    /// Sends an anti-addiction failure to the listener at once, from `thread`; a thread of its own is joined
    /// before this returns. Logged and dropped before an initialisation.
    void FailAntiAddiction(int code, const std::string& message, Thread thread);

    const std::vector<std::string>& Calls() const { return m_calls; }
    void ClearCalls() { m_calls.clear(); }
    bool IsInitialized() const { return m_listeners.has_value(); }

private:
    struct Answer {
        enum class Kind { INIT_SUCCEEDED, INIT_FAILED, LOGGED_IN, SWITCHED, LOGIN_FAILED };
        Kind kind;
        HykbUser user{};
        Failure failure{};
    };

    /// Records `call` and throws if `operation` was made to fail.
    void Enter(Operation operation, std::string call);
    void RequireInitialized(std::string_view call) const;
    /// Answers a login or a switch with the scripted outcome.
    void AnswerLogin(Answer::Kind success);
    void Deliver(const Answer& answer);

    std::optional<HykbListeners> m_listeners;
    std::optional<Failure> m_initFailure;
    LoginOutcome m_loginOutcome = DesktopUser();
    std::optional<HykbUser> m_user;
    std::vector<std::pair<Operation, std::string>> m_failures;
    std::vector<std::string> m_calls;
    std::vector<Answer> m_due;
};

}  // namespace engine::android

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/system.h"

namespace engine::android {

/// The account the Hykb login SDK has logged in. The token is a credential: it is never logged.
struct HykbUser {
    std::string userId;
    std::string nickName;
    std::string token;
};

/// The SDK's anti-addiction check. It may call from any thread of the SDK's, not only the main one.
class HykbAntiAddictionListener {
public:
    virtual ~HykbAntiAddictionListener() = default;
    virtual void OnSucceed(const HykbUser& user) = 0;
    virtual void OnFailed(int code, const std::string& message) = 0;
};

/// The outcome of the SDK's initialisation, on the main thread.
class HykbInitListener {
public:
    virtual ~HykbInitListener() = default;
    virtual void OnInitSucceed() = 0;
    virtual void OnInitFailed(int code, const std::string& message) = 0;
};

/// The outcomes of logins and account switches, on the main thread.
class HykbLoginListener {
public:
    virtual ~HykbLoginListener() = default;
    virtual void OnLoginSucceed(const HykbUser& user) = 0;
    virtual void OnSwitchUser(const HykbUser& user) = 0;
    virtual void OnLoginFailed(int code, const std::string& message) = 0;
};

/// What the game hands the SDK at initialisation; the SDK keeps them for as long as it lives (the process).
struct HykbListeners {
    std::unique_ptr<HykbAntiAddictionListener> antiAddiction;
    std::unique_ptr<HykbInitListener> init;
    std::unique_ptr<HykbLoginListener> login;
};

/// The Hykb login SDK of the 4399 game box, through its own client layer rather than a Java bridge class. One per
/// engine (the engine is the process), found through `Current`; the build installs an implementation as a frame
/// system, so it can answer on later frames. The client layer supplies the current activity itself. Any call may
/// throw when the SDK fails; its answers come through the listeners.
class HykbLoginSdk : public System {
public:
    static constexpr int ORIENTATION_LANDSCAPE = 0;
    static constexpr int ORIENTATION_PORTRAIT = 1;

    /// The current engine's SDK; null without an engine or when none was installed.
    static HykbLoginSdk* Current();

    /// Readies the SDK for the game `gameId` shown in `orientation`; the outcome comes to `listeners.init`.
    virtual void Init(std::string_view gameId, int orientation, HykbListeners listeners) = 0;
    /// The account logged in now; none when nobody is.
    virtual std::optional<HykbUser> GetUser() = 0;
    /// Opens the SDK's login; the outcome comes to the login listener.
    virtual void Login() = 0;
    virtual void Logout() = 0;
    /// Opens the SDK's account switch; the new account comes to the login listener.
    virtual void SwitchAccount() = 0;
};

}  // namespace engine::android

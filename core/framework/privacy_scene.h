#pragma once

#include "engine/core/component.h"

/// The consent page of the "Privacy" scene: asks once for agreement to the privacy terms and remembers it.
class PrivacyScene final : public engine::Component {
public:
    void Awake() override;

    /// The agree button: remembers the agreement and moves on to the start-up scene.
    void AgreePrivacy();
    /// The disagree button: quits the app.
    void DisagreePrivacy();
    /// The link button: opens the user agreement page in the system browser.
    void AgreementURL();
    /// Whether the page is waiting for an answer.
    bool IsWaiting() const { return !m_answered; }

    bool AutoSwitchScene = true;

private:
    void SwitchScene();

    bool m_answered = false;
};

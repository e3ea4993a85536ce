#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {
class Button;
class InputField;
class Text;
}  // namespace engine::ui

/// The main menu's feedback form: sends the player's phone number and suggestion to the maker's feedback
/// endpoint in one GET request. Only a delivered feedback (a 2xx answer) clears the inputs and closes the form;
/// otherwise the texts stay and `TipsNotSent` says so. One send at a time: the send button is off while a
/// request is pending, and hiding the form drops that request.
class UIFeedBack final : public engine::Component {
public:
    static constexpr std::string_view APP_NAME = "kwep";
    static constexpr int SOURCE = 0;
    /// Follows the host; the query comes right after it.
    static constexpr std::string_view FEEDBACK_PATH = "FeedBack?";

    /// Hides the hints and has any typing hide them.
    void Start() override;
    /// A pending send ends with the form, so the send button is on again when the form shows.
    void OnDisable() override;

    /// The send button: a missing phone number shows `Tips1`, a missing suggestion `Tips2`, and nothing is sent.
    void OnClickSend();
    /// Hides the form; the typed texts stay.
    void OnClickClose();
    /// Builds the request's URL from `feedbackUrl` with `info` escaped, and starts its send on the form.
    void SendFeedback(std::string_view appname, int source, std::string_view info);
    /// Both inputs' value change: hides every hint; the text is ignored.
    void HideTips(const std::string& text);
    /// The end of a send: a delivered feedback clears the inputs and closes the form; anything else keeps the
    /// texts and shows `TipsNotSent`.
    void OnSendFinished(bool delivered);

    /// The feedback host followed by `FEEDBACK_PATH`, read at each send.
    std::string feedbackUrl() const;
    /// A request is pending.
    bool IsSending() const { return m_sending; }

    /// Shown when the phone number is missing.
    engine::Ref<engine::ui::Text> Tips1;
    /// Shown when the suggestion is missing.
    engine::Ref<engine::ui::Text> Tips2;
    /// Shown when a send was not delivered.
    engine::Ref<engine::ui::Text> TipsNotSent;
    engine::Ref<engine::ui::InputField> phoneInput;
    engine::Ref<engine::ui::InputField> contentInput;
    /// Off while a request is pending.
    engine::Ref<engine::ui::Button> SendButton;

private:
    /// Hides every hint but `tip`, which shows.
    void ShowOnly(const engine::Ref<engine::ui::Text>& tip);
    void SetSending(bool sending);

    bool m_sending = false;
};

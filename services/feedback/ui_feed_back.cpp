/*
 * Checks the two inputs, sends them as one GET and shows the outcome on the form. OnClickSend
 * validates and calls SendFeedback, which starts FeedbackSendRoutine; that routine ends in
 * OnSendFinished. m_sending and the button's state change together in SetSending, and ShowOnly
 * keeps at most one hint visible.
 */
#include "services/feedback/ui_feed_back.h"

#include <fmt/format.h>

#include <initializer_list>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/io/web_request.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "services/feedback/feedback_send_routine.h"
#include "services/feedback/feedback_settings.h"

void UIFeedBack::Start() {
    HideTips({});
    for (const engine::Ref<engine::ui::InputField>& input : {phoneInput, contentInput}) {
        if (engine::ui::InputField* field = input.Get()) field->onValueChanged.Add(*this, &UIFeedBack::HideTips);
    }
}

void UIFeedBack::OnDisable() {
    // Hiding drops the routine, so OnSendFinished will not come to clear the flag; without this
    // the form would refuse each later send.
    SetSending(false);
}

void UIFeedBack::OnClickSend() {
    if (m_sending) {
        engine::Log::Warning("feedback: a send is pending; {} sends nothing more until it ends", Name());
        return;
    }
    engine::ui::InputField* phone = phoneInput.Get();
    engine::ui::InputField* content = contentInput.Get();
    if (!phone || !content) {
        engine::Log::Error("feedback: {} has no phone or suggestion input; nothing is sent", Name());
        return;
    }
    // The phone is checked first, so with both inputs empty just Tips1 shows.
    if (phone->GetText().empty()) {
        ShowOnly(Tips1);
        return;
    }
    if (content->GetText().empty()) {
        ShowOnly(Tips2);
        return;
    }
    HideTips({});
    SendFeedback(APP_NAME, SOURCE, fmt::format("PhoneNumber:{} Suggestion:{}", phone->GetText(), content->GetText()));
}

void UIFeedBack::OnClickClose() {
    GetSceneObject().SetActive(false);
}

void UIFeedBack::SendFeedback(std::string_view appname, int source, std::string_view info) {
    // The phone number and suggestion are escaped together, so an "&" typed by the player cannot
    // start a new query parameter. A host "H/" gives "H/FeedBack?appname=kwep&source=0&info=" and
    // then the escaped text.
    std::string uri = fmt::format("{}appname={}&source={}&info={}", feedbackUrl(), appname, source,
                                  engine::WebRequest::EscapeURL(info));
    // Set before the start, so that a refused start or a send that ends at once can still clear it
    // afterwards.
    SetSending(true);
    // The scheduler says why when the form cannot run it (hidden).
    if (!StartRoutine("FeedbackSendRoutine", FeedbackSendRoutine(*this, std::move(uri)))) SetSending(false);
}

void UIFeedBack::HideTips(const std::string& /*text*/) {
    ShowOnly({});
}

void UIFeedBack::OnSendFinished(bool delivered) {
    SetSending(false);
    if (!delivered) {
        ShowOnly(TipsNotSent);
        return;
    }
    for (const engine::Ref<engine::ui::InputField>& input : {phoneInput, contentInput}) {
        if (engine::ui::InputField* field = input.Get()) field->SetText({});
    }
    GetSceneObject().SetActive(false);
}

std::string UIFeedBack::feedbackUrl() const {
    return FeedbackSettings::Instance().FeedbackHost() + std::string(FEEDBACK_PATH);
}

void UIFeedBack::ShowOnly(const engine::Ref<engine::ui::Text>& tip) {
    for (const engine::Ref<engine::ui::Text>& hint : {Tips1, Tips2, TipsNotSent}) {
        // An empty tip yields null, which equals no live text, so each hint is hidden; HideTips
        // relies on this.
        if (engine::ui::Text* text = hint.Get()) text->GetSceneObject().SetActive(text == tip.Get());
    }
}

void UIFeedBack::SetSending(bool sending) {
    m_sending = sending;
    if (engine::ui::Button* button = SendButton.Get()) button->SetInteractable(!sending);
}

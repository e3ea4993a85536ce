/*
 * Sends one feedback request, logs how it ended and reports the result to the form. A network
 * error, an error status and a success are logged apart, but the form hears just delivered or not.
 */
#include "services/feedback/feedback_send_routine.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/io/web_request.h"
#include "services/feedback/feedback_settings.h"
#include "services/feedback/ui_feed_back.h"

engine::Routine FeedbackSendRoutine(engine::Ref<UIFeedBack> form, std::string uri) {
    // Taken before the next line moves uri away.
    const std::string endpoint(engine::WebRequest::WithoutQuery(uri));
    engine::WebRequest request = engine::WebRequest::Get(std::move(uri));
    request.SetTimeout(FeedbackSettings::Instance().Timeout);
    engine::Log::Info("feedback: sending to {}", endpoint);
    co_await request.Send();
    if (request.IsNetworkError()) {
        engine::Log::Warning("feedback: not sent, no answer from {}: {}", endpoint, request.Error());
    } else if (request.IsSuccess()) {
        engine::Log::Info("feedback: sent, {} answered {}", endpoint, request.ResponseCode());
    } else {
        engine::Log::Warning("feedback: not sent, {} answered {}", endpoint, request.ResponseCode());
    }
    // The form is looked up again after the wait, because it may have been destroyed meanwhile.
    if (UIFeedBack* feedback = form.Get()) feedback->OnSendFinished(request.IsSuccess());
}

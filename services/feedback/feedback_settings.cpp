/*
 * Keeps one settings object, built on first use; Reset overwrites it in place, so references from
 * Instance stay valid.
 */
#include "services/feedback/feedback_settings.h"

#include "core/framework/startup_settings.h"

FeedbackSettings& FeedbackSettings::Instance() {
    static FeedbackSettings settings;
    return settings;
}

void FeedbackSettings::Reset() {
    Instance() = FeedbackSettings{};
}

std::string FeedbackSettings::FeedbackHost() const {
    return Host.empty() ? StartupSettings::Instance().ConfigBaseUrl : Host;
}

#include "engine/analytics/analytics_lifecycle_forwarder.h"

#include "engine/analytics/analytics_sdk.h"
#include "engine/core/application.h"

namespace engine {

void AnalyticsLifecycleForwarder::OnEnable() {
    Application& application = Application::Current();
    application.OnPause.Add(*this, &AnalyticsLifecycleForwarder::OnApplicationPause);
    application.OnQuit.Add(*this, &AnalyticsLifecycleForwarder::OnApplicationQuit);
}

void AnalyticsLifecycleForwarder::OnDisable() {
    Application& application = Application::Current();
    application.OnPause.RemoveAll(*this);
    application.OnQuit.RemoveAll(*this);
}

void AnalyticsLifecycleForwarder::OnApplicationPause(bool paused) {
    AnalyticsSdk::Current().ReportPause(paused);
}

void AnalyticsLifecycleForwarder::OnApplicationQuit() {
    AnalyticsSdk::Current().OnKillProcess();
}

}  // namespace engine

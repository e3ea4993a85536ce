/*
 * Listens to the application's pause and quit events while the component is enabled and passes
 * them on to the analytics SDK.
 */
#include "services/analytics/umeng_manager.h"

#include "engine/analytics/analytics_sdk.h"
#include "engine/core/application.h"
#include "services/analytics/umeng_sdk_host.h"

void UmengManager::OnEnable() {
    engine::Application& application = engine::Application::Current();
    application.OnPause.Add(*this, &UmengManager::OnApplicationPause);
    application.OnQuit.Add(*this, &UmengManager::OnApplicationQuit);
}

void UmengManager::OnDisable() {
    engine::Application& application = engine::Application::Current();
    // Undoes what `OnEnable` added. Without it a disabled component would still be called, and
    // enabling it again would report each pause twice.
    application.OnPause.RemoveAll(*this);
    application.OnQuit.RemoveAll(*this);
}

void UmengManager::OnApplicationPause(bool paused) {
    if (UmengSDKHost::IsReady()) engine::AnalyticsSdk::Current().ReportPause(paused);
}

void UmengManager::OnApplicationQuit() {
    engine::AnalyticsSdk::Current().OnKillProcess();
}

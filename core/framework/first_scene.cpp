/*
 * Runs the start-up fetch as one coroutine that Start and Retry both launch. An attempt ends
 * either in Fail or in handing the parsed configuration on and loading the next scene. m_error
 * doubles as the state flag: non-empty text means an attempt has failed, and only then does Retry
 * act.
 */
#include "core/framework/first_scene.h"

#include <fmt/format.h>

#include "core/framework/client_config_document.h"
#include "core/framework/client_static_config.h"
#include "core/framework/port.h"
#include "core/framework/scene_mgr.h"
#include "core/framework/services_port.h"
#include "core/framework/startup_settings.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/io/web_request.h"
#include "engine/ui/text.h"

void FirstScene::Start() {
    StartRoutine("WaitWebRequest", WaitWebRequest());
}

engine::Routine FirstScene::WaitWebRequest() {
    // From here IsWaitingForRetry is false, so Retry does nothing while this attempt runs;
    // m_lastFailure keeps the old reason until a document has been read.
    m_error.clear();
    ShowError(false);
    std::string url = StartupSettings::Instance().ConfigBaseUrl + std::string(CONFIG_PATH);
    engine::WebRequest request = engine::WebRequest::Get(url);
    co_await request.Send();
    if (!request.IsSuccess()) {
        Fail(fmt::format("cannot fetch the configuration from {}: {}", url, request.Error()));
        co_return;
    }
    // Parsed once for both readers; a document that cannot be read reaches neither.
    std::optional<ClientConfigDocument> document = ClientConfigDocument::Parse(request.Text());
    if (!document) {
        Fail(fmt::format("the configuration from {} cannot be read", url));
        co_return;
    }
    Port<ServicesPort>::Get().InitAdSDK(*document);
    // Set before the scene loads, so the next scene's code finds the new values.
    ClientStaticConfig::SetInstance(ClientStaticConfig::FromDocument(*document));
    m_lastFailure.clear();
    const std::string& next = StartupSettings::Instance().SceneAfterStartup;
    SceneMgr::Load(next);
}

void FirstScene::Retry() {
    if (!IsWaitingForRetry()) return;
    StartRoutine("WaitWebRequest", WaitWebRequest());
}

void FirstScene::Fail(std::string error) {
    engine::Log::Error("start-up: {}", error);
    m_lastFailure = error;
    // Moved only after the copy above, and set before ShowError, which displays m_error.
    m_error = std::move(error);
    ShowError(true);
}

void FirstScene::ShowError(bool failed) {
    if (engine::SceneObject* loading = LoadingPanel.Get()) loading->SetActive(!failed);
    if (engine::SceneObject* panel = ErrorPanel.Get()) panel->SetActive(failed);
    if (engine::ui::Text* text = ErrorText.Get()) text->SetText(m_error);
}

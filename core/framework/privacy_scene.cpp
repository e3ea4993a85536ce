/*
 * Shows the consent page only until agreement is stored: Awake skips ahead when the stored flag is
 * 1, and the agree button writes that flag before switching. Both paths switch scenes only while
 * AutoSwitchScene is set.
 */
#include "core/framework/privacy_scene.h"

#include "core/framework/prefs_store.h"
#include "core/framework/startup_settings.h"
#include "engine/core/engine.h"
#include "engine/io/player_prefs.h"

namespace {
// The start-up scene comes right after the consent scene in the build order.
constexpr int NEXT_SCENE_BUILD_INDEX = 1;
}  // namespace

void PrivacyScene::Awake() {
    if (engine::PlayerPrefs::GetInt(PrefsStore::PRIVARY, 0) == 1 && AutoSwitchScene) SwitchScene();
}

void PrivacyScene::AgreePrivacy() {
    engine::PlayerPrefs::SetInt(PrefsStore::PRIVARY, 1);
    if (AutoSwitchScene) SwitchScene();
}

// Stores nothing, so the page asks again at the next launch.
void PrivacyScene::DisagreePrivacy() {
    m_answered = true;
    engine::Engine::Current().RequestQuit();
}

void PrivacyScene::AgreementURL() {
    StartupSettings::Instance().OpenAgreementPage();
}

void PrivacyScene::SwitchScene() {
    m_answered = true;
    engine::SceneManager& scenes = engine::SceneManager::Get();
    scenes.LoadScene(scenes.SceneNameByBuildIndex(NEXT_SCENE_BUILD_INDEX));
}

#include "scenes/autoplay/autoplay_player.h"

#include "core/framework/privacy_scene.h"
#include "engine/core/engine.h"

namespace {
// About half a second at 60 frames a second: long enough to have seen the page.
constexpr int READING_FRAMES = 30;
}  // namespace

void AutoplayPlayer::Install() {
    engine::SceneManager::Get().KeptScene().CreateObject("AutoplayPlayer").AddComponent<AutoplayPlayer>();
}

void AutoplayPlayer::Update() {
    PrivacyScene* privacy = engine::SceneManager::Get().FindObjectOfType<PrivacyScene>();
    if (!privacy || !privacy->IsWaiting()) {
        m_framesOnPage = 0;
        return;
    }
    if (++m_framesOnPage >= READING_FRAMES) privacy->AgreePrivacy();
}

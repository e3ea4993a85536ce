/*
 * Shows the pause button in Single mode while the match state is Playing, and switches the pause
 * content together with the stats panel and the match's own pause. Start hides the content,
 * subscribes to state changes and applies the current state; OnDestroy ends the subscription
 * through the stored token. Both ways out of the run set the time scale to 1 and load a scene.
 */
#include "ui/pages/ui_menu_pause.h"

#include "combat/text/game_ui_text.h"
#include "core/framework/app_state.h"
#include "core/framework/game_events.h"
#include "core/framework/port.h"
#include "core/framework/scene_mgr.h"
#include "core/framework/services_port.h"
#include "core/run/analytics_labels.h"
#include "core/run/game_manager.h"
#include "core/run/match_state.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "ui/hud/ui_player_attributes.h"

void UIMenuPause::Start() {
    if (engine::SceneObject* content = Content.Get()) content->SetActive(false);
    m_matchStateToken = GameEvents::OnMatchStateChanged.Add(*this, &UIMenuPause::OnMatchStateChanged);
    // The event reports later changes only, so the handler is called once by hand; otherwise the
    // button would keep its scene setting until the next change.
    OnMatchStateChanged(GameManager::MatchState(), false);
}

void UIMenuPause::OnDestroy() {
    GameEvents::OnMatchStateChanged.Remove(m_matchStateToken);
}

bool UIMenuPause::IsShown() const {
    const engine::SceneObject* content = Content.Get();
    // Reads the content's own flag, the one GamePause sets.
    return content != nullptr && content->IsActiveSelf();
}

void UIMenuPause::OnMatchStateChanged(MatchState state, bool wasPaused) {
    (void)wasPaused;
    // Pausing between waves or after the run would stop the shop's or the finish page's clock for nothing.
    const bool shown = AppState::Instance().Mode == PlayMode::Single && state == MatchState::Playing;
    if (engine::SceneObject* button = BtnPause.Get()) button->SetActive(shown);
}

void UIMenuPause::GamePause(bool pause) {
    if (engine::ui::Text* title = TitleText.Get())
        title->SetText(GameUIText::GetDangerText(GameManager::GameDifficulty));
    if (UIPlayerAttributes* panel = AttributePage.Get()) {
        // The panel is shared with other pages, so its place is set again on each call instead of
        // relying on the last one.
        panel->ShowPage(pause);
        panel->Place({0.0f, 300.0f}, {1.0f, 0.5f}, {-100.0f, 0.0f});
    }
    if (engine::SceneObject* content = Content.Get()) content->SetActive(pause);
    if (GameManager* match = GameManager::Instance()) match->GamePause(pause);
}

void UIMenuPause::NewGame() {
    // Set ahead of the branch, so both the menu and the new run load at normal speed.
    engine::Time::setTimeScale(1.0f);
    if (AppState::Instance().Mode != PlayMode::Single) {
        SceneMgr::Load(MENU_SCENE);
        Port<ServicesPort>::Get().SendEvent("GameExit", AnalyticsLabels::Mode());
        return;
    }
    // Raised before the load, so the flag already stands when the new scene starts.
    GameManager::GameIsRetry = true;
    SceneMgr::Load(RUN_SCENE);
    Port<ServicesPort>::Get().SendEvent("GameNewGame", AnalyticsLabels::Mode());
    Port<ServicesPort>::Get().SendEvent("NewGame", AnalyticsLabels::Character());
}

void UIMenuPause::BackMenu() {
    Port<ServicesPort>::Get().SendEvent("GameExit", AnalyticsLabels::Mode());
    engine::Time::setTimeScale(1.0f);
    SceneMgr::Load(MENU_SCENE);
    Port<ServicesPort>::Get().SendEvent("MidGameQuit", AnalyticsLabels::Character());
}

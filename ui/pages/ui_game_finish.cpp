#include "ui/pages/ui_game_finish.h"

#include "core/framework/client_static_config.h"
#include "core/framework/pause_ad.h"
#include "core/framework/port.h"
#include "core/framework/scene_mgr.h"
#include "core/framework/services_port.h"
#include "core/run/analytics_labels.h"
#include "core/run/game_manager.h"
#include "core/run/player_run_data.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"

void UIGameFinish::Awake() {
    Port<GameFinishPagePort>::Attach(*this);
}

void UIGameFinish::OnDestroy() {
    Port<GameFinishPagePort>::Detach(*this);
}

void UIGameFinish::ShowPage() {
    const GameManager* match = GameManager::Instance();
    m_shown = true;
    m_won = match && match->GameIsWin();
    m_wave = PlayerRunData::CurrentWave + 1;
    engine::Log::Info("{}: the run is {} in wave {}", Name(), m_won ? "won" : "lost", m_wave);
    Port<ServicesPort>::Get().SendEvent(m_won ? "GameWin" : "GameFail", AnalyticsLabels::Mode());
    PauseAd::Play(*this, &ClientStaticConfig::EnableEndGameAD);
    StartRoutine("BackMenu", BackMenuWhenLeftAlone());
}

void UIGameFinish::BackMenu() {
    GameManager::GameDifficulty = -1;
    PauseAd::Play(*this, &ClientStaticConfig::EnableBackToGameloginAD);
    // The load waits for the end of the frame, after the ad was asked for.
    if (SceneMgr* loader = SceneMgr::ins()) {
        loader->LoadLevel(MENU_SCENE);
    } else {
        engine::SceneManager::Get().LoadScene(MENU_SCENE);
    }
}

engine::Routine UIGameFinish::BackMenuWhenLeftAlone() {
    // Real time: whatever the time scale is when the run ends, the page moves on.
    co_await engine::WaitForSecondsRealtime{DEFAULT_CHOICE_SECONDS};
    BackMenu();
}

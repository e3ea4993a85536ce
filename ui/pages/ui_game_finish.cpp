/*
 * Presents the end of a run and leads out of it. ShowPage reads the outcome from GameManager once
 * and stores it, and the title, the log and the event all use that stored result. Each way out
 * loads a scene, after setting static GameManager fields that outlive the change.
 */
#include "ui/pages/ui_game_finish.h"

#include <fmt/format.h>

#include "combat/text/game_ui_text.h"
#include "core/framework/app_state.h"
#include "core/framework/client_static_config.h"
#include "core/framework/pause_ad.h"
#include "core/framework/port.h"
#include "core/framework/scene_mgr.h"
#include "core/framework/services_port.h"
#include "core/run/analytics_labels.h"
#include "core/run/game_manager.h"
#include "core/run/player_run_data.h"
#include "core/run/ui_match_infor.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "ui/hud/ui_player_attributes.h"

namespace {

// A won run's title is the won text and the danger; a lost one adds the wave and the match's
// progress. Without match information the title ends in an empty part after the last dash.
std::string Title(bool won, int wave) {
    const std::string danger = GameUIText::GetDangerText(GameManager::GameDifficulty);
    if (won) return fmt::format("{} {}", GameUIText::GetRunWonText(), danger);
    const UIMatchInfor* match = UIMatchInfor::Instance();
    const std::string waveText = GameUIText::Fill(GameUIText::GetWaveText(), std::to_array({std::to_string(wave)}));
    return fmt::format("{} {} - {} - {}", GameUIText::GetRunLostText(), waveText, danger,
                       match != nullptr ? match->GetMatchProcess() : std::string());
}

}  // namespace

void UIGameFinish::Start() {
    // Only the content is switched off, not this component. A page shown before Start would be
    // hidden again here.
    if (engine::SceneObject* content = Content.Get()) content->SetActive(false);
}

bool UIGameFinish::IsShown() const {
    const engine::SceneObject* content = Content.Get();
    return content != nullptr && content->IsActiveSelf();
}

void UIGameFinish::ShowPage() {
    const GameManager* match = GameManager::Instance();
    // Without a GameManager the run counts as lost.
    m_won = match && match->GameIsWin();
    // CurrentWave counts from 0, so a run that ends at 4 is reported as wave 5.
    m_wave = PlayerRunData::CurrentWave + 1;
    engine::Log::Info("{}: the run is {} in wave {}", Name(), m_won ? "won" : "lost", m_wave);
    if (engine::SceneObject* content = Content.Get()) content->SetActive(true);
    if (engine::SceneObject* retry = BtnReTry.Get()) retry->SetActive(AppState::Instance().Mode == PlayMode::Single);
    if (UIPlayerAttributes* panel = AttributePage.Get()) {
        panel->Place({0.0f, 300.0f}, {0.0f, 0.5f}, {80.0f, 0.0f});
        panel->ShowPage(true);
    }
    if (engine::ui::Text* title = TitleText.Get()) title->SetText(Title(m_won, m_wave));
    if (ScoreReport* report = WXReport.Get()) report->Init();
    Port<ServicesPort>::Get().SendEvent(m_won ? "GameWin" : "GameFail", AnalyticsLabels::Mode());
    PauseAd::Play(*this, &ClientStaticConfig::EnableEndGameAD);
}

void UIGameFinish::NewGame() {
    GameManager::GameDifficulty = -1;
    SceneMgr::Load(AppState::Instance().Mode == PlayMode::Single ? SELECT_SCENE : MENU_SCENE);
}

void UIGameFinish::BackMenu() {
    GameManager::GameDifficulty = -1;
    PauseAd::Play(*this, &ClientStaticConfig::EnableBackToGameloginAD);
    // The load waits for the end of the frame, after the ad was asked for.
    SceneMgr::Load(MENU_SCENE);
}

void UIGameFinish::ReTry() {
    // Unlike the other two ways out, this one leaves GameDifficulty as it is, so the difficulty is
    // not reset before the run scene loads.
    GameManager::GameIsRetry = true;
    SceneMgr::Load(RUN_SCENE);
}

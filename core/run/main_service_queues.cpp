// The run service's level-up and box queues, the rebirth offer and the end of the run after the last boss.
#include <memory>

#include "core/audio/audio_manager.h"
#include "core/framework/app_state.h"
#include "core/framework/game_events.h"
#include "core/framework/on_trigger_event.h"
#include "core/framework/port.h"
#include "core/players/first_player_controller.h"
#include "core/run/game_manager.h"
#include "core/run/level_up_page_port.h"
#include "core/run/main_service.h"
#include "core/run/player_run_data.h"
#include "core/run/rebirth_page_closure.h"
#include "core/run/ui_match_infor.h"
#include "engine/core/log.h"

namespace {

// Connects the run's events to the service and answers those about the local player: a gained
// level is queued, a finished wave opens the level-up page, and a threatened death first goes
// through the rebirth offer. OnPlayerDead records the outcome in two flags and hands it to
// EndWave; OpenLevelUpPage reads the same flags and stays shut once the run is decided. A boss win
// takes its own path, a short routine that finishes the match without EndWave.
constexpr const char* FINISH_ROUTINE = "GameFinishDelayRoutine";
constexpr float FINISH_DELAY = 0.1f;

}  // namespace

void MainService::SubscribeRunEvents() {
    if (FirstPlayerController* player = Player()) {
        player->AddUnitDead(*this, &MainService::OnPlayerDead);
    } else {
        engine::Log::Error("{}: no local player; its death will not end the run", Name());
    }
    // Temporary and permanent stat changes share one handler, so both lead to the same reload.
    GameEvents::OnTempStatChanged.Add(*this, &MainService::OnStatChanged);
    GameEvents::OnStatChanged.Add(*this, &MainService::OnStatChanged);
    GameEvents::OnWaveOver.Add(*this, &MainService::OpenLevelUpPage);
    GameEvents::OnMaterialsChanged.Add(*this, &MainService::OnMaterialsCountChanged);
    GameEvents::OnLevelUp.Add(*this, &MainService::OnLevelUp);
    GameEvents::OnPlayerDying.Add(*this, &MainService::ShowPlayerRebirthPage);
    // The leading :: picks the global type, because inside the class the member of the same name
    // hides it.
    if (::OnTriggerEvent* zone = OnTriggerEvent.Get()) {
        zone->AddTriggerEnterListener(*this, &MainService::OnMoveZoneEnter);
        zone->AddTriggerExitListener(*this, &MainService::OnMoveZoneExit);
    }
}

void MainService::UnsubscribeRunEvents() {
    GameEvents::OnTempStatChanged.RemoveAll(*this);
    GameEvents::OnStatChanged.RemoveAll(*this);
    GameEvents::OnWaveOver.RemoveAll(*this);
    GameEvents::OnMaterialsChanged.RemoveAll(*this);
    GameEvents::OnLevelUp.RemoveAll(*this);
    GameEvents::OnPlayerDying.RemoveAll(*this);
}

void MainService::OnLevelUp() {
    if (AudioManager* audio = AudioManager::Instance(); audio && !LevelupClip.empty()) {
        audio->Play2D(LevelupClip, 0.0f, 0.0f, true);
    }
    PlayerRunData* local = PlayerRunData::GetLocal();
    if (local == nullptr) return;
    // The level is stored as it stands now, so several levels gained in one wave each keep their
    // own entry.
    UpgradesToProcess.push_back(local->Level);
    LevelUpPagePort& page = Port<LevelUpPagePort>::Get();
    page.UpdateLevelUpTip(static_cast<int>(UpgradesToProcess.size()));
    local->AddStat("stat_max_hp", 1);
    GameEvents::RaisePlayerHeal(1);
    if (AppState::Instance().IsLive()) page.ShowLevelUpLiveMode();
}

void MainService::OpenLevelUpPage() {
    if (RunLost || RunSurvived || IsLastWave()) return;
    LevelUpPagePort& page = Port<LevelUpPagePort>::Get();
    page.ClearLevelUpLiveMode();
    page.SetPageActive(true);
}

void MainService::ShowPlayerRebirthPage(std::function<void()> die) {
    // The callback is copied into the offer, not moved, because the fallback below may still have
    // to call it.
    auto offer = std::make_shared<RebirthPageClosure>(*this, die);
    if (offer->Open()) return;
    // An offer already open (or none left) must not hold this death back for ever.
    engine::Log::Info("{}: no rebirth offer can open; the death goes on", Name());
    // Calling an empty std::function would throw, hence the test.
    if (die) die();
}

void MainService::OnPlayerDead(Unit& /*dead*/, Unit* /*killer*/) {
    // With a RegularWaveCount of 20, a death at CurrentWave 19 loses the run and one at 20
    // survives it.
    const bool lost = PlayerRunData::CurrentWave < PlayerRunData::RegularWaveCount;
    RunLost = lost;
    RunSurvived = !lost;
    EndWave(false, lost, !lost);
}

void MainService::StartFinishAfterBoss() {
    // With "double_boss" every further boss kill would start another finish.
    if (m_finishStarted) return;
    // OnWaveEnter clears this flag again.
    m_finishStarted = true;
    StartRoutine(FINISH_ROUTINE, GameFinishDelayRoutine());
}

engine::Routine MainService::GameFinishDelayRoutine() {
    // The wave must not time out during the delay: the boss's win comes first.
    if (UIMatchInfor::GameTimeLeft == 1) UIMatchInfor::GameTimeLeft = 2;
    co_await engine::WaitForSeconds{FINISH_DELAY};
    // The match is looked up after the wait, since it may have gone in the meantime.
    if (GameManager* match = GameManager::Instance()) match->GameFinish(true);
}

#include "ui/pages/ui_game_finish.h"

#include "core/framework/port.h"
#include "core/run/game_manager.h"
#include "core/run/player_run_data.h"
#include "engine/core/log.h"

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
}

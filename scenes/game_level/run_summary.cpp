/*
 * Follows a session from two sides: match state changes arrive as events, and a small component on
 * a kept object polls once per frame for what has no event here, such as the active scene and the
 * finish page. A wave's figures are the difference between a snapshot at its start and the totals
 * at its end. The snapshot is taken in two steps, the counters at once and the bots and circle at
 * the end of that frame. Each line goes out through the print callback, and FinalLine closes the
 * report from the state left behind.
 */
#include "scenes/game_level/run_summary.h"

#include <fmt/format.h>

#include "core/framework/app_state.h"
#include "core/framework/game_events.h"
#include "core/players/first_player_controller.h"
#include "core/players/player_controller.h"
#include "core/players/player_references.h"
#include "core/run/entity_spawner_manager.h"
#include "core/run/game_manager.h"
#include "core/run/map_mananger.h"
#include "core/run/player_entry.h"
#include "core/run/player_manager.h"
#include "core/run/player_run_data.h"
#include "core/run/ui_match_infor.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "ui/pages/ui_game_finish.h"

namespace {

constexpr const char* MENU_SCENE = "Menu";

// Null without a match; the callers then count zero enemies.
const EntitySpawnerManager* Spawner() {
    const GameManager* match = GameManager::Instance();
    return match ? match->EntitySpawnerManager.Get() : nullptr;
}

int BotsAlive() {
    const PlayerManager* manager = PlayerManager::ins.Get();
    if (manager == nullptr) return 0;
    int alive = 0;
    for (const auto& entry : manager->players) {
        // The local player's entry is turned into null here, so one test drops it together with
        // entries that have no controller.
        const PlayerController* bot = entry->IsMine() ? nullptr : entry->Controller.Get();
        if (bot != nullptr && !bot->IsDead) ++alive;
    }
    return alive;
}

// Only Live mode has a safe circle.
std::optional<float> CircleRadius() {
    const MapMananger* map = MapMananger::Instance();
    if (!AppState::Instance().IsLive() || map == nullptr) return std::nullopt;
    const std::optional<MapMananger::CircleArea> area = map->LiveModeCircleArea();
    return area ? std::optional<float>(area->radius) : std::nullopt;
}

std::string CirclePart(std::optional<float> atStart) {
    const std::optional<float> atEnd = CircleRadius();
    // Left out unless both radii are known. The text brings its own leading comma, so the wave
    // line stays well formed without it.
    if (!atStart || !atEnd) return {};
    return fmt::format(", safe circle {:.0f} px at start, {:.0f} px at end", *atStart, *atEnd);
}

std::string PlayerPart() {
    // Each link may be missing, as while a scene is changing, so the chain is followed with null
    // checks and ends in a fixed phrase.
    const GameManager* match = GameManager::Instance();
    const PlayerReferences* references = match ? match->LocalPlayerReferences.Get() : nullptr;
    const FirstPlayerController* player = references ? references->FirstPlayer.Get() : nullptr;
    const PlayerRunData* local = PlayerRunData::GetLocal();
    if (player == nullptr || local == nullptr) return "no local player";
    return fmt::format("materials banked {}, level {}, health {}/{}", local->BankedMaterials, local->Level,
                       player->CurrentStats.health, player->MaxStats.health);
}

/// Calls back after every frame's updates and routines.
class LateUpdateWatch final : public engine::Component {
public:
    explicit LateUpdateWatch(std::function<void()> afterUpdates) : m_afterUpdates(std::move(afterUpdates)) {}
    void LateUpdate() override { m_afterUpdates(); }

private:
    std::function<void()> m_afterUpdates;
};

}  // namespace

// Both the event handler and the watch capture `this`, which is why the class can't be copied and
// the destructor has to undo both.
RunSummary::RunSummary(std::function<void(const std::string&)> print, RunStop stop)
    : m_print(std::move(print)), m_stop(stop) {
    m_token = GameEvents::OnMatchStateChanged.Add(
        [this](MatchState next, bool wasPaused) { OnMatchStateChanged(next, wasPaused); });
    // Created in the kept scene, so the watch survives the change from menu to arena and back.
    engine::SceneObject& watch = engine::SceneManager::Get().KeptScene().CreateObject("RunSummaryWatch");
    watch.AddComponent<LateUpdateWatch>([this] {
        // The scene is checked first, so a new scene's line comes before any line about what
        // happens in it.
        WatchScene();
        TakeWaveStart();
        WatchFinishPage();
    });
    m_watch = watch;
}

RunSummary::~RunSummary() {
    GameEvents::OnMatchStateChanged.Remove(m_token);
    // Destroyed at once and not at the end of the frame, or its LateUpdate could still call into
    // the deleted summary. The reference is empty if the engine has already removed the object.
    if (engine::SceneObject* watch = m_watch.Get()) engine::DestroyImmediate(*watch);
}

void RunSummary::OnMatchStateChanged(MatchState next, bool wasPaused) {
    // The match still holds the state it leaves.
    const MatchState previous = GameManager::MatchState();
    // A wave can also end from the pause, for example when the player gives up there. Going from
    // the shop to the finish isn't a wave's end and prints no wave line.
    const bool inWave = previous == MatchState::Playing || previous == MatchState::Pause;
    // A new run clears the outcome but not m_finishPageSeen, which WatchScene still needs when the
    // menu comes back.
    if (next == MatchState::Wait) m_won.reset();
    // Coming back from the pause is the same wave, so its starting figures are kept.
    if (next == MatchState::Playing && !wasPaused) WaveStarted();
    if ((next == MatchState::Shoping || next == MatchState::Finish) && inWave) WaveEnded();
    if (next != MatchState::Finish) return;
    const GameManager* match = GameManager::Instance();
    m_won = match != nullptr && match->GameIsWin();
    m_finishPageSeen = false;
    // A scene without a finish page ends at once; otherwise the run ends once its page is up.
    if (engine::SceneManager::Get().FindObjectOfType<UIGameFinish>() == nullptr) Quit(RunStop::FINISH_PAGE);
}

void RunSummary::WatchFinishPage() {
    // This asks whether an outcome exists, not whether the run was won: a lost run holds false and
    // still passes. The flag limits the line to once per run.
    if (!m_won || m_finishPageSeen) return;
    const UIGameFinish* page = engine::SceneManager::Get().FindObjectOfType<UIGameFinish>();
    if (page == nullptr || !page->IsShown()) return;
    m_finishPageSeen = true;
    const engine::ui::Text* title = page->TitleText.Get();
    m_print(fmt::format("finish page: {}", title != nullptr ? title->GetText() : std::string()));
    Quit(RunStop::FINISH_PAGE);
}

void RunSummary::WatchScene() {
    const engine::Scene* active = engine::SceneManager::Get().GetActiveScene();
    // Scenes are told apart by name, so loading the same scene again prints nothing.
    if (active == nullptr || active->Name() == m_sceneName) return;
    m_sceneName = active->Name();
    m_print(fmt::format("scene: {}", m_sceneName));
    if (m_finishPageSeen && m_sceneName == MENU_SCENE) Quit(RunStop::MENU_AFTER_RUN);
}

void RunSummary::Quit(RunStop at) const {
    // Callers report each stopping point they reach, and only the configured one has an effect;
    // with NEVER none matches.
    if (m_stop == at && engine::Engine::HasCurrent()) engine::Engine::Current().RequestQuit();
}

void RunSummary::WaveStarted() {
    m_played = true;
    m_waveStartTime = engine::Time::time();
    const EntitySpawnerManager* spawner = Spawner();
    // The spawner counts over the whole run, so the totals are stored and subtracted later: 40 at
    // the start and 65 at the end make 25 for the wave.
    m_spawnedAtStart = spawner ? spawner->EnemiesSpawnedInRun() : 0;
    m_killedAtStart = spawner ? spawner->EnemiesKilledInRun() : 0;
    m_waveStartPending = true;
}

void RunSummary::TakeWaveStart() {
    if (!m_waveStartPending) return;
    m_waveStartPending = false;
    m_botsAtStart = BotsAlive();
    m_circleAtStart = CircleRadius();
}

void RunSummary::WaveEnded() {
    // A wave that ends within its first frame hasn't had its end-of-frame snapshot yet. Without
    // this call it would report the bots and circle of the wave before.
    TakeWaveStart();
    const EntitySpawnerManager* spawner = Spawner();
    const int spawned = spawner ? spawner->EnemiesSpawnedInRun() - m_spawnedAtStart : 0;
    const int killed = spawner ? spawner->EnemiesKilledInRun() - m_killedAtStart : 0;
    // CurrentWave counts from zero, so the first wave is printed as 1.
    m_print(fmt::format("wave {}: {:.2f} s, enemies spawned {}, killed {}, {}, bots alive {} at start, {} at end{}",
                        PlayerRunData::CurrentWave + 1, engine::Time::time() - m_waveStartTime, spawned, killed,
                        PlayerPart(), m_botsAtStart, BotsAlive(), CirclePart(m_circleAtStart)));
}

std::optional<std::string> RunSummary::FinalLine(int64_t frames, double realSeconds) const {
    if (!m_played) return std::nullopt;
    const int wave = PlayerRunData::CurrentWave + 1;
    std::string outcome;
    // A known outcome goes first; without one the run was cut short, either in the shop between
    // waves or during a wave.
    if (m_won) {
        outcome = fmt::format("run {} at wave {}", *m_won ? "won" : "lost", wave);
    } else if (GameManager::MatchState() == MatchState::Shoping) {
        outcome = fmt::format("run stopped after wave {}", wave);
    } else {
        outcome = fmt::format("run stopped in wave {} with {} s left", wave, UIMatchInfor::GameTimeLeft);
    }
    return fmt::format("{}, {} frames, {:.1f} real seconds", outcome, frames, realSeconds);
}

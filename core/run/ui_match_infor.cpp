#include "core/run/ui_match_infor.h"

#include <algorithm>

#include "core/content/game_data.h"
#include "core/framework/app_state.h"
#include "core/framework/scene_instance.h"
#include "core/run/entity_spawner_manager.h"
#include "core/run/game_manager.h"
#include "core/run/player_run_data.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace {

constexpr int LIVE_WAVE_SECONDS = 180;
// What a wave lasts once the difficulty's table has no entry for it (the endless waves).
constexpr int LATE_WAVE_SECONDS = 60;
// Neutral groups that start early with "trees_start_wave" come within the wave's first seconds.
constexpr int EARLY_TREES_SECONDS = 5;

}  // namespace

UIMatchInfor* UIMatchInfor::Instance() {
    return FindSceneInstance(s_instance);
}

void UIMatchInfor::Reset() {
    GameTimeLeft = 0;
}

void UIMatchInfor::InitData(const GameDifficultySettings& settings, int difficulty) {
    DifficultySettings = settings.Clone();
    m_difficulty = difficulty;
}

void UIMatchInfor::EnterLevel(const WaveData& wave) {
    m_wave = wave;
    m_repeatingSchedules.clear();
    m_waveDuration = WaveDuration();
    GameTimeLeft = m_waveDuration;
    m_lastEvaluatedTime = m_waveDuration;
    // Full at entry, so the first one-second step falls on the wave's first frame.
    m_accumulator = 1.0f;
    if (const GameData* data = GameData::Instance()) {
        AddGroups(data->GroupsDataInAllWaves);
        PlayerRunData* local = PlayerRunData::GetLocal();
        if (local != nullptr && local->GetInt("extra_enemies_next_wave") > 0) {
            AddGroups(data->ExtraGroups);
            local->SetInt("extra_enemies_next_wave", 0);
        }
    }
}

int UIMatchInfor::WaveDuration() const {
    if (AppState::Instance().Mode == PlayMode::Live) return LIVE_WAVE_SECONDS;
    const std::vector<int>& times = DifficultySettings.LevelTime;
    const int wave = PlayerRunData::CurrentWave;
    if (wave >= 0 && static_cast<size_t>(wave) < times.size()) return times[static_cast<size_t>(wave)];
    engine::Log::Warning("{}: the difficulty \"{}\" gives no length for wave index {}; it lasts {} s", Name(),
                         DifficultySettings.DifficultyName, wave, LATE_WAVE_SECONDS);
    return LATE_WAVE_SECONDS;
}

int UIMatchInfor::GetCurrentTime() const {
    return m_waveDuration - GameTimeLeft;
}

void UIMatchInfor::AddGroups(std::vector<WaveGroupData> groups) {
    m_wave.GroupsData.insert(m_wave.GroupsData.end(), std::make_move_iterator(groups.begin()),
                             std::make_move_iterator(groups.end()));
}

void UIMatchInfor::OnUpdate() {
    if (GameManager::MatchState() != MatchState::Playing || GameTimeLeft <= 0) return;
    m_accumulator += engine::Time::deltaTime();
    if (m_accumulator >= 1.0f) {
        --GameTimeLeft;
        // The excess over the second is dropped, as the game does.
        m_accumulator = 0.0f;
        if (GameTimeLeft <= 0) return;
    }
    if (GameTimeLeft == m_lastEvaluatedTime) return;
    m_lastEvaluatedTime = GameTimeLeft;
    EvaluateGroups();
}

void UIMatchInfor::EvaluateGroups() {
    // Groups added while a group spawns wait for the next second.
    const size_t waiting = m_wave.GroupsData.size();
    std::vector<size_t> fired;
    for (size_t i = 0; i < waiting; ++i) {
        if (!IsDue(m_wave.GroupsData[i])) continue;
        const WaveGroupData group = m_wave.GroupsData[i];
        fired.push_back(i);
        if (engine::Random::Value() <= group.spawn_chance) SpawnGroup(group);
        // Repeats come whatever the first draw gave.
        if (group.repeating >= 1) AddRepeatingGroup(group);
    }
    std::vector<size_t> finished;
    for (size_t i = 0; i < m_repeatingSchedules.size(); ++i) {
        if (GameTimeLeft <= m_repeatingSchedules[i].nextTime && FireRepeatingGroup(m_repeatingSchedules[i]))
            finished.push_back(i);
    }
    for (auto it = fired.rbegin(); it != fired.rend(); ++it)
        m_wave.GroupsData.erase(m_wave.GroupsData.begin() + static_cast<std::ptrdiff_t>(*it));
    for (auto it = finished.rbegin(); it != finished.rend(); ++it)
        m_repeatingSchedules.erase(m_repeatingSchedules.begin() + static_cast<std::ptrdiff_t>(*it));
}

bool UIMatchInfor::IsDue(const WaveGroupData& group) const {
    if (m_difficulty < group.min_difficulty) return false;
    if (GameTimeLeft <= m_waveDuration - group.spawn_timing) return true;
    // Bosses come at the first evaluation.
    if (group.is_boss) return true;
    const PlayerRunData* local = PlayerRunData::GetLocal();
    return group.is_neutral && local != nullptr && local->GetTotalStat("trees_start_wave") >= 1.0f &&
           GameTimeLeft >= m_waveDuration - EARLY_TREES_SECONDS;
}

void UIMatchInfor::AddRepeatingGroup(const WaveGroupData& group) {
    m_repeatingSchedules.push_back({group, group.repeating, group.repeating_interval, group.reduce_repeating_interval,
                                    group.min_repeating_interval,
                                    m_waveDuration - group.spawn_timing - group.repeating_interval});
}

bool UIMatchInfor::FireRepeatingGroup(RepeatingGroupSchedule& schedule) {
    SpawnGroup(schedule.group);
    --schedule.repeatsLeft;
    schedule.interval = std::max(schedule.minimumInterval, schedule.interval - schedule.reduction);
    schedule.nextTime -= schedule.interval;
    return schedule.repeatsLeft <= 0;
}

void UIMatchInfor::SpawnGroup(const WaveGroupData& group) {
    GameManager* match = GameManager::Instance();
    EntitySpawnerManager* spawner = match ? match->EntitySpawnerManager.Get() : nullptr;
    if (spawner == nullptr) {
        engine::Log::Warning("UIMatchInfor: no spawner for the group \"{}\"", group.WaveUnitsContents);
        return;
    }
    spawner->OnGroupSpawnTimingReached(group);
}

void UIMatchInfor::CleaupRoom() {
    m_repeatingSchedules.clear();
}

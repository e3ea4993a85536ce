#pragma once

#include <string>
#include <vector>

#include "core/content/game_difficulty_settings.h"
#include "core/content/wave_data.h"
#include "core/framework/behaviour_base.h"
#include "core/run/repeating_group_schedule.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

class EntitySpawnerManager;
class GameData;
class PlayerRunData;
struct EliteWaveEntry;

/// Times the wave and, once a second, hands each due group to the spawner. It drives the wave's texts on the HUD
/// (through `MatchInfoPort`), the tick of the last seconds, the half-wave stat conversion and the Live level
/// slider, ends the wave when the countdown runs out and, after the closing banner, raises the wave-over event.
class UIMatchInfor final : public BehaviourBase {
public:
    /// Seconds left in the running wave.
    static inline int GameTimeLeft = 0;

    /// The scene's wave timer, looked up by type on first use and again once the kept one is gone.
    static UIMatchInfor* Instance();
    /// The class-wide values back to their launch values.
    static void Reset();

    /// The banner starts empty.
    void Awake() override;
    /// Takes the spawner from the match controller.
    void Start() override;
    /// The countdown and, at every new second, the due groups; only while the match is playing.
    void OnUpdate() override;

    /// Keeps this run's own copy of the settings and the difficulty the groups are checked against.
    void InitData(const GameDifficultySettings& settings, int difficulty);
    /// Starts the clock for the wave `PlayerRunData::CurrentWave` with its own copy of `wave`, adding the groups
    /// of every wave, the endless, extra, elite and horde groups that are due in it.
    void EnterLevel(const WaveData& wave);
    /// The wave-completed banner; the run goes on.
    void LevelOver();
    /// The run-won or run-lost banner; the finish page follows.
    void GameFinish(bool win);
    /// Whole seconds elapsed in the running wave.
    int GetCurrentTime() const;
    /// Further groups for the running wave, due at their `spawn_timing` from the next second on.
    void AddGroups(std::vector<WaveGroupData> groups);
    /// Forgets the repeating groups of the wave that ended.
    void CleaupRoom();
    /// How far the run got, as a whole percentage ("53%"): the wave index over the index of the run's last wave.
    std::string GetMatchProcess() const;

    /// This run's own copy of the difficulty settings; the spawner caps enemies by its `MaxEnemies`.
    GameDifficultySettings DifficultySettings;
    /// The clip ticking through the last seconds.
    std::string TickSounds;

private:
    /// Whole seconds of the wave; an endless wave also raises the enemy cap and brings its generated groups.
    int PrepareDuration(const GameData* data);
    void RaiseEndlessCap(const GameData& data);
    void AddEliteAndHordeGroups(const GameData& data, const PlayerRunData& local);
    void AddEliteGroup(const GameData& data, const EliteWaveEntry& entry);
    void EvaluateGroups();
    bool IsDue(const WaveGroupData& group) const;
    /// Spawns the schedule's group again; true when it has no repeat left.
    bool FireRepeatingGroup(RepeatingGroupSchedule& schedule) const;
    void SpawnGroup(const WaveGroupData& group) const;
    void UpdateCountdownText();
    /// Once a wave, at the step that reaches half its length: the "convert_stats_half_wave" conversions.
    void ConvertHalfWaveStats();
    void UpdateLiveLevelSlider() const;
    void StartFinishWaveBanner(float delay);
    engine::Routine FinishWaveBanner(float delay);

    static inline engine::Ref<UIMatchInfor> s_instance;
    engine::Ref<::EntitySpawnerManager> m_spawner;
    WaveData m_wave;
    std::vector<RepeatingGroupSchedule> m_repeatingSchedules;
    float m_accumulator = 0.0f;
    int m_waveDuration = 0;
    int m_difficulty = 0;
    int m_lastEvaluatedTime = 0;
    bool m_halfWaveDone = false;
};

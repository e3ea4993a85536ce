#pragma once

#include <vector>

#include "core/content/game_difficulty_settings.h"
#include "core/content/wave_data.h"
#include "core/framework/behaviour_base.h"
#include "engine/core/ref.h"

/// Times the wave and, once a second, hands each due group to the spawner.
class UIMatchInfor final : public BehaviourBase {
public:
    /// One repeating group of the running wave: when and how often it spawns again.
    struct RepeatingGroupSchedule {
        WaveGroupData group;
        int repeatsLeft = 0;
        int interval = 0;
        int reduction = 0;
        int minimumInterval = 0;
        /// The `GameTimeLeft` at or below which the next repeat is due.
        int nextTime = 0;
    };

    /// Seconds left in the running wave.
    static inline int GameTimeLeft = 0;

    /// The scene's wave timer, looked up by type on first use and again once the kept one is gone.
    static UIMatchInfor* Instance();
    /// The class-wide values back to their launch values.
    static void Reset();

    /// The countdown and, at every new second, the due groups; only while the match is playing.
    void OnUpdate() override;

    /// Keeps this run's own copy of the settings and the difficulty the groups are checked against.
    void InitData(const GameDifficultySettings& settings, int difficulty);
    /// Starts the clock for the wave `PlayerRunData::CurrentWave` with its own copy of `wave`.
    void EnterLevel(const WaveData& wave);
    /// Whole seconds elapsed in the running wave.
    int GetCurrentTime() const;
    /// Further groups for the running wave, due at their `spawn_timing` from the next second on.
    void AddGroups(std::vector<WaveGroupData> groups);
    /// The wave has ended: no group repeats any more.
    void CleaupRoom();

    /// This run's own copy of the difficulty settings; the spawner caps enemies by its `MaxEnemies`.
    GameDifficultySettings DifficultySettings;

private:
    /// Whole seconds of the wave: the difficulty's `LevelTime` entry of the wave (180 in Live mode).
    int WaveDuration() const;
    void EvaluateGroups();
    bool IsDue(const WaveGroupData& group) const;
    void AddRepeatingGroup(const WaveGroupData& group);
    /// Spawns the schedule's group again and works out the next repeat; true when none is left.
    bool FireRepeatingGroup(RepeatingGroupSchedule& schedule);
    static void SpawnGroup(const WaveGroupData& group);

    static inline engine::Ref<UIMatchInfor> s_instance;
    WaveData m_wave;
    std::vector<RepeatingGroupSchedule> m_repeatingSchedules;
    float m_accumulator = 0.0f;
    int m_waveDuration = 0;
    int m_difficulty = 0;
    int m_lastEvaluatedTime = 0;
};

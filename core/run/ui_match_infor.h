#pragma once

#include <vector>

#include "core/content/game_difficulty_settings.h"
#include "core/content/wave_data.h"
#include "core/framework/behaviour_base.h"
#include "engine/core/ref.h"

/// Times the wave and hands each due group to the spawner.
class UIMatchInfor final : public BehaviourBase {
public:
    /// The scene's wave timer, looked up by type on first use and again once the kept one is gone.
    static UIMatchInfor* Instance();

    /// Seconds elapsed in the running wave.
    int GetCurrentTime() const;
    /// Further groups for the running wave, due at their `spawn_timing`.
    void AddGroups(std::vector<WaveGroupData> groups);

    /// This run's own copy of the difficulty settings; the spawner caps enemies by its `MaxEnemies`.
    GameDifficultySettings DifficultySettings;

private:
    static inline engine::Ref<UIMatchInfor> s_instance;
};

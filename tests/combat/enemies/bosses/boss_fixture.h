#pragma once

#include <string>
#include <vector>

#include "combat/enemies/bosses/boss.h"
#include "combat/enemies/bosses/boss_state.h"
#include "core/run/player_run_data.h"
#include "engine/render/sprite_library.h"
#include "tests/combat/enemies/special_enemy_fixture.h"

namespace test {

/// Bosses (see `SpecialEnemyTest`) whose own behaviours come first, then two phases (0.5 of health or 45 s, 0.2
/// or 90 s), each with its own probe movement and attack and its own look; time passes in quarter seconds. The
/// run is past the early waves, so bosses keep the health of their stats.
class BossTest : public SpecialEnemyTest {
protected:
    BossTest() { PlayerRunData::CurrentWave = 12; }

    static constexpr const char* PHASE_SOUND = "phase";
    static constexpr const char* OWN_LOOK = "shapes/enemy_chaser";

    struct Phase {
        float hpStart;
        float timerStart;
    };

    template <class B = Boss>
    B& MakeBoss(std::vector<Phase> phases = {{0.5f, 45.0f}, {0.2f, 90.0f}}, const UnitStats& stats = FlatStats(1000)) {
        B& boss = MakeEnemy<B>(
            [&](engine::SceneObject& root, B& made) {
                engine::SceneObject& own = root.CreateChild("Behaviours");
                own.AddComponent<ProbeMovement>();
                own.AddComponent<ProbeAttack>();
                for (size_t i = 0; i < phases.size(); ++i) {
                    engine::SceneObject& object = root.CreateChild("Phase" + std::to_string(i));
                    auto& state = object.AddComponent<BossState>();
                    state.HpStart = phases[i].hpStart;
                    state.TimerStart = phases[i].timerStart;
                    state.MovementBehavior = object.AddComponent<ProbeMovement>();
                    state.AttackBehavior = object.AddComponent<ProbeAttack>();
                    state.Look = engine::SpriteLibrary::Load(i % 2 == 0 ? "shapes/enemy_runner" : "shapes/enemy_tank");
                }
                made.ChangeStateSound = PHASE_SOUND;
            },
            stats, "Boss");
        return boss;
    }

    /// `seconds` of game time in quarter-second frames, the boss ticked after each as its spawner does.
    void PassSeconds(Boss& boss, float seconds) {
        for (float passed = 0.0f; passed < seconds; passed += QUARTER) {
            Step(1, QUARTER);
            boss.OnUpdate();
        }
    }

    static BossState& State(Boss& boss, size_t index) { return *boss.States().at(index).Get(); }

    static constexpr float QUARTER = 0.25f;
};

}  // namespace test

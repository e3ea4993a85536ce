#include "scenes/game_level/run_summary.h"

#include <fmt/format.h>

#include "core/players/first_player_controller.h"
#include "core/players/player_references.h"
#include "core/run/entity_spawner_manager.h"
#include "core/run/game_manager.h"
#include "core/run/main_service.h"
#include "core/run/player_run_data.h"
#include "core/run/ui_match_infor.h"
#include "engine/core/engine.h"
#include "engine/core/scene_manager.h"

std::optional<std::string> RunSummary::Line(engine::Engine& engine) {
    const GameManager* match = engine.Scenes().FindObjectOfType<GameManager>(true);
    if (match == nullptr) return std::nullopt;
    std::string line =
        fmt::format("run: wave {}, {} s left", PlayerRunData::CurrentWave + 1, UIMatchInfor::GameTimeLeft);
    if (const EntitySpawnerManager* spawner = match->EntitySpawnerManager.Get()) {
        line += fmt::format("; enemies spawned {}, killed {}, removed by the cap {}", spawner->EnemiesSpawnedInRun(),
                            spawner->EnemiesKilledInRun(), spawner->EnemiesRemovedForPerfInRun());
    }
    if (const MainService* service = engine.Scenes().FindObjectOfType<MainService>(true)) {
        line += fmt::format("; materials dropped {}, collected {}", service->MaterialsDropped(),
                            service->MaterialsCollected());
    }
    const PlayerReferences* references = match->LocalPlayerReferences.Get();
    if (const FirstPlayerController* player = references ? references->FirstPlayer.Get() : nullptr) {
        line += fmt::format("; player health {}/{}{}", player->CurrentStats.health, player->MaxStats.health,
                            player->IsDead ? ", dead" : "");
    }
    return line;
}

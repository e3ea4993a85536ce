#include "scenes/scene_catalog.h"

#include "engine/core/engine.h"

void SceneCatalog::RegisterAll(engine::Engine& engine) {
    engine.Scenes().RegisterScene(FIRST_SCENE, [](engine::Scene&) {});
}

#include "core/run/main_service.h"

#include "core/framework/scene_instance.h"
#include "core/run/pickup_base.h"

MainService* MainService::Instance() {
    return FindSceneInstance(s_instance);
}

void MainService::OnWaveEnter() {}

void MainService::OnStructureWantedToSpawnFruit(engine::Vector2 /*position*/) {}

/*
 * Fires the ordinary turret volley first, then asks the run service for a fruit; without a service
 * only the fruit is skipped.
 */
#include "combat/structures/garden.h"

#include "core/run/main_service.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

void Garden::Shoot() {
    Turret::Shoot();
    MainService* service = MainService::Instance();
    if (service == nullptr) {
        engine::Log::Warning("{}: no run service to grow a fruit", Name());
        return;
    }
    service->OnStructureWantedToSpawnFruit(GetTransform().Position());
}

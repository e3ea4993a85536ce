#include "services/ads/ad_manager_registry.h"

void ADManagers::RegisterAll(ADManagerRegistry& registry) {
    (void)registry;
}

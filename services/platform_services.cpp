#include "services/platform_services.h"

#include <memory>

#include "services/ads/advertisement.h"

void PlatformServices::SetNoAds(bool noAds) {
    Advertisement::NOAD = noAds;
}

void PlatformServices::Install() {
    ServicesPort::Install(std::make_unique<PlatformServices>());
}

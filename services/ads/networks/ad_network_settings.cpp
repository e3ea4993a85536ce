/*
 * Keeps one shared settings object, made on first use and reset in place.
 */
#include "services/ads/networks/ad_network_settings.h"

AdNetworkSettings& AdNetworkSettings::Instance() {
    static AdNetworkSettings settings;
    return settings;
}

void AdNetworkSettings::Reset() {
    Instance() = AdNetworkSettings{};
}

#pragma once

#include "engine/core/log.h"
#include "services/ads/networks/bridged_ad_manager.h"

/// Base of the Xiaomi managers: the network cannot tell whether any ad is loaded, so `HasCachedAll` says so
/// and answers false.
template <class T>
class XiaomiADManager : public BridgedADManager<T> {
public:
    bool HasCachedAll() override {
        engine::Log::Info("{} Not Support!", this->Name());
        return false;
    }
};

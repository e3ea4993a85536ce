#pragma once

#include <string>

#include "core/framework/singleton_behavior.h"
#include "engine/core/log.h"
#include "services/ads/iad_manager.h"

/// The shared base of every ad manager: `T` is the manager class itself, so that each class has its own
/// process-wide instance on a scene object named after the class (the address of its network's callbacks).
template <class T>
class CADManager : public SingletonBehavior<T>, public IADManager {
public:
    void InitSDK() override {}

    /// The try budget: a fresh load refills it, a retry spends one try. Subclasses load only while
    /// `loadTimesLeft` is at least 1.
    void ADLoad(const std::string& userId, bool retry) override {
        (void)userId;
        if (retry) {
            engine::Log::Info("ADLoad Times:{} Name:{}", loadTimesLeft, this->Name());
            // A spent budget stays spent: counting on below zero tells nothing and would wrap in the end.
            if (loadTimesLeft > 0) loadTimesLeft -= 1;
        } else {
            loadTimesLeft = maxLoadTimes;
        }
    }

    bool ADShow() override {
        m_IsCompleted = false;
        return false;
    }
    void ADClose() override {}
    bool HasCached() override { return false; }
    /// The manager's own question to its network whether a loaded ad is ready.
    virtual bool HasCachedAll() { return false; }

    bool isDebug = false;
    bool m_IsCompleted = false;
    bool reportLoadFail = true;
    int maxLoadTimes = 5;
    int loadTimesLeft = 5;

protected:
    CADManager() = default;
};

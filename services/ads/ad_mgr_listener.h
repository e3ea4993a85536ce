#pragma once

#include <deque>
#include <functional>
#include <string>

#include "core/framework/singleton_component.h"
#include "services/ads/ad_sdk_type.h"

/// Beside the facade: logs every ad event, takes the managers' reward hand-overs into a queue it drains at a
/// steady pace, and offers one pending callback answered with false after 1 s.
class ADMgrListener final : public SingletonComponent<ADMgrListener> {
public:
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    void RequestReward(ADSDKType type);
    void Register(std::function<void(bool)> callback);
    void Clear();

    void OnADLoadOk(ADSDKType type, const std::string& message);
    void OnADLoadFail(ADSDKType type, const std::string& message);
    void OnADShow(ADSDKType type, const std::string& message);
    void OnADClose(ADSDKType type, const std::string& message);
    void OnADComplete(ADSDKType type, const std::string& message);
    void OnADClicked(ADSDKType type, const std::string& message);
    void OnADSkiped(ADSDKType type, const std::string& message);

    std::deque<ADSDKType> rewardQueue;
    float lastDequeueTime = 0.0f;
    float registerTime = 0.0f;

    /// No pending callback, as at launch.
    static void Reset() { pendingCallback = nullptr; }

private:
    static inline std::function<void(bool)> pendingCallback;
};

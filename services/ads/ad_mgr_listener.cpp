/*
 * Logs the ad facade's seven events and runs two timers, one for a pending callback and one for a
 * queue of reward requests. Start and OnDestroy walk the same subscription table, so what was
 * added is also what gets removed. Update drives both timers in real time and compares them with
 * the moments stored by Register and RequestReward. The event handlers only write to the log and
 * touch neither timer.
 */
#include "services/ads/ad_mgr_listener.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "services/ads/ad_mgr.h"

namespace {

constexpr float PENDING_TIMEOUT_SECONDS = 1.0f;
constexpr float DEQUEUE_INTERVAL_SECONDS = 0.7f;

using Handler = void (ADMgrListener::*)(ADSDKType, const std::string&);

// Pairs a pointer to one of the facade's event members with the handler for it, so a single loop
// can bind them all. Adding a row covers both subscribing and unsubscribing.
struct Subscription {
    ADMgr::AdEvent ADMgr::*event;
    Handler handler;
};

// The order of subscribing and of unsubscribing.
constexpr std::array<Subscription, 7> SUBSCRIPTIONS = {{
    {&ADMgr::OnADClicked, &ADMgrListener::OnADClicked},
    {&ADMgr::OnADClose, &ADMgrListener::OnADClose},
    {&ADMgr::OnADComplete, &ADMgrListener::OnADComplete},
    {&ADMgr::OnADLoadFail, &ADMgrListener::OnADLoadFail},
    {&ADMgr::OnADLoadOk, &ADMgrListener::OnADLoadOk},
    {&ADMgr::OnADShow, &ADMgrListener::OnADShow},
    {&ADMgr::OnADSkiped, &ADMgrListener::OnADSkiped},
}};

void LogEvent(std::string_view handler, ADSDKType type, const std::string& message) {
    engine::Log::Info("{}:{} Msg:{}", handler, ADSDKTypeName(type), engine::Log::Excerpt(message));
}

}  // namespace

void ADMgrListener::Start() {
    // A facade that comes later is not looked for again.
    ADMgr* ads = ADMgr::Instance();
    if (ads == nullptr) return;
    for (const Subscription& s : SUBSCRIPTIONS)
        (ads->*s.event).Add(*this, s.handler);
}

void ADMgrListener::OnDestroy() {
    SingletonComponent<ADMgrListener>::OnDestroy();
    ADMgr* ads = ADMgr::Instance();
    // The facade may already be gone at shutdown, and then there is no event left to unsubscribe
    // from.
    if (ads == nullptr) return;
    for (const Subscription& s : SUBSCRIPTIONS)
        (ads->*s.event).Remove(*this, s.handler);
}

void ADMgrListener::Update() {
    // Real time, so that neither a pause nor the time scale holds these back.
    const float now = engine::Time::realtimeSinceStartup();
    // A callback registered at 10.0 s gets false on the first update after 11.0 s, unless Clear or
    // another Register comes first.
    if (pendingCallback && now - registerTime > PENDING_TIMEOUT_SECONDS) {
        // Taken out first: the callback may register the next one.
        std::function<void(bool)> callback = std::exchange(pendingCallback, nullptr);
        callback(false);
    }
    // At most one entry leaves per update, and the next wait starts from that update. Three
    // requests made at 5.0 s leave no earlier than just after 5.7, 6.4 and 7.1 s.
    if (!rewardQueue.empty() && now - lastDequeueTime > DEQUEUE_INTERVAL_SECONDS) {
        rewardQueue.pop_front();
        lastDequeueTime = now;
    }
}

void ADMgrListener::RequestReward(ADSDKType type) {
    rewardQueue.push_back(type);
    // Only the first entry of an empty queue restarts the clock, so it waits the full interval;
    // later ones do not delay those ahead of them.
    if (rewardQueue.size() == 1) lastDequeueTime = engine::Time::realtimeSinceStartup();
}

// Replaces a callback still pending without calling it, and the timeout starts afresh for the new
// one.
void ADMgrListener::Register(std::function<void(bool)> callback) {
    registerTime = engine::Time::realtimeSinceStartup();
    pendingCallback = std::move(callback);
}

// Drops the callback without calling it. The old registerTime can stay, because Update checks for
// a callback before it looks at the time.
void ADMgrListener::Clear() {
    pendingCallback = nullptr;
}

void ADMgrListener::OnADLoadOk(ADSDKType type, const std::string& message) {
    LogEvent("OnADLoadOk", type, message);
}

void ADMgrListener::OnADLoadFail(ADSDKType type, const std::string& message) {
    LogEvent("OnADLoadFail", type, message);
}

void ADMgrListener::OnADShow(ADSDKType type, const std::string& message) {
    LogEvent("OnADShow", type, message);
}

void ADMgrListener::OnADClose(ADSDKType type, const std::string& message) {
    LogEvent("OnADClose", type, message);
}

void ADMgrListener::OnADComplete(ADSDKType type, const std::string& message) {
    LogEvent("OnADComplete", type, message);
}

void ADMgrListener::OnADClicked(ADSDKType type, const std::string& message) {
    LogEvent("OnADClicked", type, message);
}

void ADMgrListener::OnADSkiped(ADSDKType type, const std::string& message) {
    LogEvent("OnADSkiped", type, message);
}

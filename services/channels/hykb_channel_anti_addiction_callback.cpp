/*
 * Carries the SDK's anti-addiction failures from whichever thread reports them to the main thread.
 * `OnFailed` appends to one locked queue shared by the process; `TakeQuit` empties it and sorts
 * failures that let play go on from those that end the game.
 */
#include "services/channels/hykb_channel_anti_addiction_callback.h"

#include <mutex>
#include <vector>

#include "engine/core/log.h"

namespace {

struct Failure {
    int code;
    std::string message;
};

/// What the SDK's threads have reported and the main thread has not taken yet.
struct FailureQueue {
    std::mutex lock;
    std::vector<Failure> failures;
};

FailureQueue& Queue() {
    static FailureQueue queue;
    return queue;
}

bool EndsTheGame(int code) {
    return code == HykbChannelAntiAddictionCallback::QUIT_CODE ||
           code == HykbChannelAntiAddictionCallback::OTHER_QUIT_CODE;
}

}  // namespace

void HykbChannelAntiAddictionCallback::OnFailed(int code, const std::string& message) {
    FailureQueue& queue = Queue();
    std::lock_guard<std::mutex> hold(queue.lock);
    queue.failures.push_back({code, message});
}

std::optional<std::string> HykbChannelAntiAddictionCallback::TakeQuit() {
    std::vector<Failure> taken;
    {
        FailureQueue& queue = Queue();
        std::lock_guard<std::mutex> hold(queue.lock);
        // The swap empties the shared queue while the lock is held only briefly; the logging below
        // then does not hold up a reporting thread.
        taken.swap(queue.failures);
    }
    std::optional<std::string> quit;
    for (const Failure& failure : taken) {
        if (!EndsTheGame(failure.code)) {
            engine::Log::Info("hykb防成谜SDK登录失败：{}", engine::Log::Excerpt(failure.message));
        } else if (!quit) {
            // With codes 2005, 1 and 2003 queued, the message of 2005 is returned, 1 is logged and
            // 2003 is dropped.
            quit = failure.message;
        }
    }
    return quit;
}

void HykbChannelAntiAddictionCallback::Reset() {
    FailureQueue& queue = Queue();
    std::lock_guard<std::mutex> hold(queue.lock);
    queue.failures.clear();
}

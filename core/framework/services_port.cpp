#include "core/framework/services_port.h"

namespace {

// A free routine, so that it holds nothing of the port that made it.
engine::Routine AtEndOfFrame(std::function<void()> showAd) {
    co_await engine::WaitForEndOfFrame{};
    if (showAd) showAd();
}

}  // namespace

engine::Routine ServicesPort::PlayAD(std::function<void()> showAd) {
    return AtEndOfFrame(std::move(showAd));
}

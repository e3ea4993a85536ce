#include "services/ads/advertisement.h"

engine::Routine Advertisement::PlayAD(std::function<void()> showAd) {
    co_await engine::WaitForEndOfFrame{};
    if (!NOAD && showAd) showAd();
}

#pragma once

#include <functional>

#include "engine/core/component.h"

/// The share button a rebirth offer may hold: a share that can grant a revive. The platform's social services
/// supply it; the offer hands it the revives already won by sharing and what a finished share does.
class ShareComponent : public engine::Component {
public:
    virtual void Init(int shareRebirthCount, std::function<void()> onShared) = 0;
};

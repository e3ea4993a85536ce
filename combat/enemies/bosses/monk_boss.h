#pragma once

#include "combat/enemies/bosses/boss.h"

/// A boss of slow and fast phases: half its scaled speed in phases 0 and 2, one and a half times in phase 1.
class MonkBoss final : public Boss {
public:
    void OnStateChange(int index) override;
};

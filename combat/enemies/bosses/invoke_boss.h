#pragma once

#include "combat/enemies/bosses/boss.h"

/// A boss that speeds up to two and a half times its scaled speed in its second phase.
class InvokeBoss final : public Boss {
public:
    void OnStateChange(int index) override;
};

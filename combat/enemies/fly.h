#pragma once

#include "combat/enemies/monster_controller.h"

/// An enemy that may shoot back at once when it is hurt.
class Fly final : public MonsterController {
public:
    void OnHurt() override;

    /// Chance of a shot on each hurt, 0 to 1.
    float ProjChance = 0.25f;
};

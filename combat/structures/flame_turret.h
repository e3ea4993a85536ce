#pragma once

#include "combat/structures/turret.h"

/// A turret whose shots hurt only through their fire: its projectiles deal 1, whatever its stats work out to.
class FlameTurret final : public Turret {
public:
    /// The stats as a turret's, the damage then pinned to 1; also on every reload, or a stat change would give its
    /// shots their full damage back.
    void ReloadData() override;
};

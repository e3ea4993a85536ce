#pragma once

#include "combat/structures/turret.h"

/// A turret that grows a fruit (a food pickup at its feet) with every volley.
class Garden final : public Turret {
public:
    void Shoot() override;
};

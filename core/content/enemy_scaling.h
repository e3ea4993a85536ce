#pragma once

/// Multipliers of every enemy's numbers; `Health` is the base of the enemy health multiplier.
struct EnemyScaling {
    float Health = 1.0f;
    float Damage = 1.0f;
    float Speed = 1.0f;
};

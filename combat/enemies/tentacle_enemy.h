#pragma once

#include "combat/enemies/monster_controller.h"

/// A heavy enemy with no rule of its own: its template alone sets it apart.
class TentacleEnemy final : public MonsterController {};

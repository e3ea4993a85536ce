#pragma once

#include "combat/enemies/monster_controller.h"
#include "engine/core/ref.h"

class Pivot;

/// An enemy that walks inside a ring of projectiles orbiting it on a rotating arm.
class CorruptedTree final : public MonsterController {
public:
    void OnUpdate() override;

    engine::Ref<::Pivot> Pivot;
};

#pragma once

#include "core/units/damage_kind.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vector2.h"
#include "ui/tips/tip_kind.h"

class PlayerController;
class Unit;

/// The floating texts over the arena. The texts themselves come with the HUD; until then the reports arrive
/// here and show nothing.
class TipManager final : public engine::Component {
public:
    /// The scene's manager, found by type on first use; null outside the run scene.
    static TipManager* Instance();

    void OnUnitTookDamage(Unit& unit, int damage, engine::Vector2 direction, float knockback, bool crit, bool dodged,
                          bool dodgedAgain, bool blocked, float effectScale, DamageKind kind);
    void ShowTip(TipKind kind, int value, engine::Vector2 position, PlayerController* player);

private:
    static inline engine::Ref<TipManager> s_instance;
};

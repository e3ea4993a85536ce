#pragma once

namespace engine {
class TemplateRegistry;
}

/// The authored objects of combat: the ranged and the melee weapon, the player's default projectile, the
/// explosion, and the training dummy.
class CombatTemplates final {
public:
    static constexpr const char* RANGED_WEAPON = "Prefabs/Weapons/RangedWeapon";
    static constexpr const char* MELEE_WEAPON = "Prefabs/Weapons/MeleeWeapon";
    static constexpr const char* PLAYER_PROJECTILE = "Prefabs/Projectiles/PlayerProjectile";
    static constexpr const char* EXPLOSION = "Prefabs/Projectiles/PlayerExplosion";
    static constexpr const char* TARGET_DUMMY = "Prefabs/Enemies/TargetDummy";

    static void Register(engine::TemplateRegistry& templates);
};

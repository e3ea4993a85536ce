#pragma once

#include <string>

/// The authored numbers of one kind of unit: its template, base values with their growth per wave, and its
/// drops. Shared by every unit spawned from it; bots get their own copy.
struct UnitStats {
    /// Resources path of the unit's template object, e.g. "Prefabs/Enemies/Chaser".
    std::string TemplatePath;
    int Health = 3;
    float HealthIncreaseEachWave = 2.0f;
    int Speed = 250;
    int SpeedRandomization = 0;
    int Damage = 1;
    float DamageIncreaseEachWave = 1.0f;
    int CoinsDropped = 1;
    float BaseDropChance = 1.0f;
    float ItemDropChance = 1.0f;
    float AttackCD = 1.0f;
    float knockback_resistance = 0.0f;
    bool can_drop_consumables = true;
    bool always_drop_consumables = false;
    int Armor = 0;
    float ArmorIncreaseEachWave = 0.0f;
    std::string Remarks;

    /// Forgets the kept template. Templates are resolved by path and not kept yet, so there is nothing to forget.
    void ReleaseCachedTemplate() {}
};

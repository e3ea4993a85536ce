#pragma once

#include <optional>
#include <string>
#include <utility>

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

    /// The unit's template: `TemplatePath` looked up among the registered templates on first use and kept, so a
    /// missing one is reported once per load; empty (logged) when nothing is registered there.
    const std::string& Template();
    /// Replaces the kept template.
    void SetTemplate(std::string path) { m_template = std::move(path); }
    /// Forgets the kept template; the next use looks it up again.
    void ReleaseCachedTemplate() { m_template.reset(); }

private:
    std::optional<std::string> m_template;
};

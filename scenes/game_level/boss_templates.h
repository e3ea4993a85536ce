#pragma once

namespace engine {
class TemplateRegistry;
}

/// The elites' and the bosses' templates, built with `EnemyTemplates`: the boss's own behaviours, one `BossState`
/// child per phase with its behaviours and look, and a life bar over the boss that the boss shows and hides.
class BossTemplates final {
public:
    static constexpr const char* JUGGERNAUT = "Prefabs/Elites/Juggernaut";
    static constexpr const char* HIVE = "Prefabs/Elites/Hive";
    static constexpr const char* SNIPER = "Prefabs/Elites/Sniper";
    static constexpr const char* RHINO = "Prefabs/Bosses/Rhino";
    static constexpr const char* MONK = "Prefabs/Bosses/Monk";
    static constexpr const char* PREDATOR = "Prefabs/Bosses/Predator";

    static void Register(engine::TemplateRegistry& templates);
};

#pragma once

namespace engine {
class TemplateRegistry;
}

/// The structures items place: the turret, the flame turret, the garden, the land mine and the wandering bot. Each
/// has a body sprite, an animator ("idle", "Shoot" with its clip event and its end reported, "Death" ending in the
/// entity's death event) and a trigger on the weapons' layer, so it sees enemies only.
class StructureTemplates final {
public:
    static constexpr const char* TURRET = "Prefabs/Structures/Turret";
    static constexpr const char* FLAME_TURRET = "Prefabs/Structures/FlameTurret";
    static constexpr const char* GARDEN = "Prefabs/Structures/Garden";
    static constexpr const char* LANDMINE = "Prefabs/Structures/Landmine";
    static constexpr const char* WANDERING_BOT = "Prefabs/Structures/WanderingBot";

    static void Register(engine::TemplateRegistry& templates);
};

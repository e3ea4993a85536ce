#pragma once

namespace engine {
class Scene;
class TemplateRegistry;
}  // namespace engine
class TipManager;

/// The floating tips of the run: their templates and the world-space canvas the tip manager sits on.
class TipViews final {
public:
    static constexpr const char* DAMAGE = "Prefabs/Tips/DamageNumber";
    static constexpr const char* DODGE = "Prefabs/Tips/Dodge";
    static constexpr const char* HEALTH = "Prefabs/Tips/Health";
    static constexpr const char* PROMOTE = "Prefabs/Tips/Promote";
    static constexpr const char* POSITIVE_SOUND = "Sounds/UI/TipPositive";
    static constexpr const char* NEGATIVE_SOUND = "Sounds/UI/TipNegative";
    /// Where each stat's icon lies: this folder, then the stat key.
    static constexpr const char* STAT_ICON_FOLDER = "Sprites/UI/Stats/";

    static void Register(engine::TemplateRegistry& templates);
    /// A world-space canvas "Tips" with the tip manager on a child filling it, dressed with the templates, the
    /// banner and harvest tips, the sounds and an icon per primary stat.
    static TipManager& Build(engine::Scene& scene);
};

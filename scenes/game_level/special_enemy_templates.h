#pragma once

#include <string_view>

namespace engine {
class SceneObject;
class TemplateRegistry;
}  // namespace engine

class Pivot;

/// The special enemies' templates, built with `EnemyTemplates`: each adds its one rule (an area, a second volley,
/// a ring of orbiting projectiles) to the common enemy.
class SpecialEnemyTemplates final {
public:
    static constexpr const char* BROODMOTHER = "Prefabs/Enemies/Broodmother";
    static constexpr const char* EGG = "Prefabs/Enemies/Egg";
    static constexpr const char* LAMPREY = "Prefabs/Enemies/Lamprey";
    static constexpr const char* STALKER = "Prefabs/Enemies/Stalker";
    static constexpr const char* MENDER = "Prefabs/Enemies/Mender";
    static constexpr const char* WARCALLER = "Prefabs/Enemies/Warcaller";
    static constexpr const char* GNAT = "Prefabs/Enemies/Gnat";
    static constexpr const char* BLIGHTED_TREE = "Prefabs/Enemies/BlightedTree";
    static constexpr const char* TENTACLE = "Prefabs/Enemies/Tentacle";

    static void Register(engine::TemplateRegistry& templates);

    /// A rotating arm on `root` carrying `count` rotating enemy projectiles spread evenly around it, each showing
    /// `sprite` ("shapes/…", or the projectile's own when empty) and sliding out to `distance`.
    static Pivot& BuildPivot(engine::SceneObject& root, int count, float rotationSpeed, int distance,
                             std::string_view sprite);
};

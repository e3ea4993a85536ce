#pragma once

namespace engine {
class Scene;
class TemplateRegistry;
}  // namespace engine

/// The scene "GameUIScene" of the menus opened by identifier: the menu manager with the item-unlocking menu.
class GameUIScene final {
public:
    static constexpr const char* NAME = "GameUIScene";
    static constexpr const char* TILE_TEMPLATE = "UI/Menus/UIPropLockItem";

    /// Registers the unlocking menu's tile.
    static void RegisterTemplates(engine::TemplateRegistry& templates);
    static void Build(engine::Scene& scene);
};

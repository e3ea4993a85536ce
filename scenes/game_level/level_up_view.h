#pragma once

namespace engine {
class SceneObject;
class TemplateRegistry;
}  // namespace engine

class UILevelUP;

/// The level-up page's look on the 1136 × 640 reference screen: the box part (one big card centre-left with its
/// take and recycle buttons, the stats panel to its right) and the level-up part (four cards in a row with their
/// select buttons and the reroll button, the stats panel at the right edge), and the HUD's pending marks beside
/// the materials. Button names are unique in the scene: "BoxTake", "BoxRecycle", "LevelUpCard0".."LevelUpCard3",
/// "LevelUpReroll".
class LevelUpView final {
public:
    static constexpr const char* MARK = "UI/Pages/LevelUpMark";
    static constexpr const char* TAKE_BUTTON = "BoxTake";
    static constexpr const char* RECYCLE_BUTTON = "BoxRecycle";
    static constexpr const char* REROLL_BUTTON = "LevelUpReroll";
    /// "LevelUpCard" followed by the card's index.
    static constexpr const char* CARD_BUTTON = "LevelUpCard";

    /// The pending mark that the page copies for every further one.
    static void Register(engine::TemplateRegistry& templates);
    /// The page and its parts under `pages`; the run's shared stats panel is handed to it once built.
    static UILevelUP& Build(engine::SceneObject& pages);
};

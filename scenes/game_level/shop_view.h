#pragma once

namespace engine {
class SceneObject;
class TemplateRegistry;
}  // namespace engine

class UIInGameShop;

/// The shop's look on the 1136 × 640 reference screen: the title with the coming wave and the materials owned on
/// top, four offer cards in a row (each a pop-up weapon card with its buy button, price line and lock mark, and a
/// lock button under it), and along the foot the coming special waves, the reroll button over the weapon count,
/// the ad purchase with the materials it gives, and the next-wave button. The right side is left to the shared
/// stats panel, which the shop places there. Buttons: "ShopBuy0".."3", "ShopLock0".."3", "ShopReroll",
/// "ShopAdBuy", "ShopStartOff"; the ad purchase's dialog is "ShopAdPurchase".
class ShopView final {
public:
    /// The special-wave strip the shop copies under its content when it starts.
    static constexpr const char* ELITE_CONTAINER = "UI/Shop/UIEliteContainer";

    static void Register(engine::TemplateRegistry& templates);
    /// Builds the shop page under `canvas`; the pages' builder hands it the shared stats panel.
    static UIInGameShop& Build(engine::SceneObject& canvas);
};

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "ui/cards/shop_card_actions.h"

struct ShopOffer;
class WeaponCard;

/// The shop between waves, as far as the run needs it for now: it frees the wave's pooled objects, offers four
/// cards drawn by the item service at their prices, sells what it is asked to and starts the next wave. Its
/// choices are made through the operations its buttons will call; until it shows them, a shop left alone for
/// `DEFAULT_CHOICE_SECONDS` buys with `BuyFirstAffordable` and then starts the next wave, so a player in a window
/// gets through.
class UIInGameShop final : public engine::Component, public ShopCardActions {
public:
    static constexpr int OFFER_COUNT = 4;
    static constexpr float DEFAULT_CHOICE_SECONDS = 2.0f;

    /// The scene's shop; null outside the run scene.
    static UIInGameShop* Instance();

    void Update() override;
    /// Opens the shop on fresh offers for the wave just played, then asks for the shop's ad.
    void ShowShopPage();
    /// The offer's price in the local player's shop currency.
    static int Price(const ShopOffer& offer);
    /// Whether the local player can pay for the offer and hold it.
    bool CanBuyOffer(const ShopOffer& offer) const;
    /// Buys offer `index` when it can be bought; false otherwise.
    bool BuyOffer(size_t index);
    /// Buys the first offer that can be bought; false when none can.
    bool BuyFirstAffordable();
    /// The next wave: the wave index moves on and the match enters it.
    void StartOff();
    /// Merges two owned copies of `card` into its next tier, with a merge sound.
    void OnItemCombineButtonPressed(const std::shared_ptr<WeaponCard>& card) override;
    const std::vector<std::string>& RecycleClips() const override { return RecycleSounds; }

    bool IsOpen() const { return m_open; }

    std::vector<std::shared_ptr<ShopOffer>> Offers;
    /// Clips (resources paths) of a merge and of selling a card.
    std::vector<std::string> CombineSounds;
    std::vector<std::string> RecycleSounds;

private:
    bool m_open = false;
    float m_idleSeconds = 0.0f;
};

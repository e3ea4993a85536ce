#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"

struct ShopOffer;

/// The shop between waves, as far as the run needs it for now: it frees the wave's pooled objects, offers four
/// cards drawn by the item service at their prices, sells what it is asked to and starts the next wave. Its
/// choices are made through the operations its buttons will call.
class UIInGameShop final : public engine::Component {
public:
    static constexpr int OFFER_COUNT = 4;

    /// The scene's shop; null outside the run scene.
    static UIInGameShop* Instance();

    /// Opens the shop on fresh offers for the wave just played.
    void ShowShopPage();
    /// The offer's price in the local player's shop currency.
    static int Price(const ShopOffer& offer);
    /// Whether the local player can pay for the offer and hold it.
    bool CanBuyOffer(const ShopOffer& offer) const;
    /// Buys offer `index` when it can be bought; false otherwise.
    bool BuyOffer(size_t index);
    /// The next wave: the wave index moves on and the match enters it.
    void StartOff();

    bool IsOpen() const { return m_open; }

    std::vector<std::shared_ptr<ShopOffer>> Offers;

private:
    bool m_open = false;
};

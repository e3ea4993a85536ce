#pragma once

#include <memory>
#include <utility>

class CardBase;

/// A card offered in the shop and the wave its price is computed for; the price itself is never stored, so a
/// locked offer keeps the price of the wave it first appeared in. Offers are compared by identity.
struct ShopOffer {
    ShopOffer(std::shared_ptr<CardBase> card, int wave) : Card(std::move(card)), Wave(wave) {}

    std::shared_ptr<CardBase> Card;
    int Wave = 0;
};

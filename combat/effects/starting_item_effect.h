/*
 * Declares an effect that places a card in a run list, together with the record fields that
 * describe the item.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/effects/effect.h"
#include "combat/items/item_pool_key.h"

class CardBase;
class EffectKindRegistry;

/// Lists `Item` `value` times under `Key` ("starting_item"); the run adds those cards at its start.
class StartingItemEffect : public Effect {
public:
    static void RegisterKind(EffectKindRegistry& kinds);
    std::shared_ptr<Effect> Clone() const override { return std::make_shared<StartingItemEffect>(*this); }
    void ApplyEffect(PlayerRunData& runData) override;
    void UnapplyEffect(PlayerRunData& runData) override;
    std::string GetEffectTypeId() const override { return "starting_item"; }
    std::vector<std::string> GetTextArgs(PlayerRunData& runData) override;

    ItemPoolKey ItemType = ItemPoolKey::ITEMS;
    int ItemNumber = 0;
    // Clones point at the same card, which lets a clone's unapply find the entries that another
    // copy added.
    std::shared_ptr<CardBase> Item;
};

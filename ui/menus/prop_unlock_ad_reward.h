#pragma once

#include <memory>

#include "engine/core/ref.h"

class CardBase;
class UIPropLock;
class UIPropLockItem;

/// What one rewarded video watched in the item-unlocking menu earns: a step of the ad progress of the card whose
/// tile was selected when the ad was asked for, and its unlock once the price is reached. The card's progress is
/// read when the reward arrives, so rewards that overlap count each once; the menu is refreshed only while that
/// tile is still the selected one.
class PropUnlockAdReward final {
public:
    PropUnlockAdReward(UIPropLock& menu, UIPropLockItem& tile);

    void OnUnlockAdRewarded();

private:
    engine::Ref<UIPropLock> m_menu;
    engine::Ref<UIPropLockItem> m_tile;
    std::shared_ptr<CardBase> m_card;
};

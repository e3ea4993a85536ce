/*
 * Produces a weapon's stat text for a run and manages its arena sprite, which is loaded on demand
 * and dropped on release.
 */
#include "combat/cards/weapon_card.h"

#include <memory>

#include "combat/weapons/weapon_stat_calculator.h"
#include "combat/weapons/weapon_stats.h"
#include "core/framework/game_utils.h"
#include "core/run/player_run_data.h"
#include "engine/render/sprite.h"

WeaponCard::WeaponCard() = default;
WeaponCard::~WeaponCard() = default;

std::string WeaponCard::GetStatsText(PlayerRunData& runData) const {
    std::shared_ptr<WeaponStats> computed = WeaponStatCalculator::ComputeCardStats(runData, *this);
    // Without template stats the computed stats are compared with themselves.
    const WeaponStats& comparison = Stats ? *Stats : *computed;
    return computed->GetText(runData, comparison);
}

const std::shared_ptr<const engine::Sprite>& WeaponCard::InGameSprite() const {
    // A failed load leaves the pointer null, so the next call tries again.
    if (!m_inGameSprite) m_inGameSprite = GameUtils::LoadSprite(InGameSpritePath, ItemName);
    return m_inGameSprite;
}

void WeaponCard::ReleaseCachedAssets() {
    CardBase::ReleaseCachedAssets();
    // Drops this card's hold only; a later InGameSprite call loads it again.
    m_inGameSprite = nullptr;
}

/*
 * Runs a card's effect list against a player's run data, in the same order for applying and
 * removing, skipping null entries. The card's state is set before the effects run and is not
 * consulted, so each call runs the whole list again. The icon is cached on first read.
 */
#include "combat/cards/card_base.h"

#include <fmt/format.h>

#include "combat/effects/effect.h"
#include "core/framework/game_utils.h"
#include "engine/io/player_prefs.h"
#include "engine/render/sprite.h"

CardBase::CardBase() = default;
CardBase::~CardBase() = default;
// Copies share the same Effect objects and cached sprite, because the members hold shared
// pointers.
CardBase::CardBase(const CardBase&) = default;
CardBase& CardBase::operator=(const CardBase&) = default;

void CardBase::ApplyCardEffects(PlayerRunData& runData) {
    CartState = CardState::Equip;
    for (const std::shared_ptr<Effect>& effect : Effects) {
        if (effect) effect->ApplyEffect(runData);
    }
}

void CardBase::RemoveCardEffects(PlayerRunData& runData) {
    CartState = CardState::Discard;
    for (const std::shared_ptr<Effect>& effect : Effects) {
        if (effect) effect->UnapplyEffect(runData);
    }
}

std::string CardBase::GetEffectsText(PlayerRunData& runData) {
    std::string text;
    for (const std::shared_ptr<Effect>& effect : Effects) {
        if (!effect) continue;
        std::string line = effect->GetText(runData, true);
        if (line.empty()) continue;
        text += line;
        text += "\r\n";
    }
    return text;
}

int CardBase::PreferenceInt(std::string_view suffix, int fallback) const {
    return engine::PlayerPrefs::GetInt(fmt::format("{}{}", ItemName, suffix), fallback);
}

void CardBase::ReleaseCachedAssets() {
    m_icon = nullptr;
}

const std::shared_ptr<const engine::Sprite>& CardBase::Icon() const {
    if (!m_icon) m_icon = GameUtils::LoadSprite(IconPath, ItemName);
    // Refers to the cache itself, so copy the pointer to keep the sprite past ReleaseCachedAssets.
    return m_icon;
}

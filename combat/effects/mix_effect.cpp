/*
 * Registers a purely descriptive effect: apply and unapply do nothing, and the text names one of
 * the run's two characters.
 */
#include "combat/effects/mix_effect.h"

#include "combat/cards/character_card.h"
#include "core/content/effect_kind_registry.h"
#include "core/run/player_run_data.h"

void MixEffect::ApplyEffect(PlayerRunData& /*runData*/) {}

void MixEffect::UnapplyEffect(PlayerRunData& /*runData*/) {}

std::vector<std::string> MixEffect::GetTextArgs(PlayerRunData& runData) {
    const std::shared_ptr<CharacterCard>& card = value != 0 ? runData.MixCharacter : runData.Character;
    // A character that isn't set gives an empty string, so the argument count stays at one.
    return {card ? card->ItemName : std::string()};
}

void MixEffect::RegisterKind(EffectKindRegistry& kinds) {
    kinds.Register<MixEffect>("MixEffect");
}

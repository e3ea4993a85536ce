/*
 * Gives the asset a newly made, empty skill library on each call.
 */
#include "combat/cards/prop_card_effect.h"

void PropCardEffect::InitSkillLibrary() {
    SkillLibrary.emplace();
}

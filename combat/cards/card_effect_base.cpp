/*
 * Looks up a skill by name and returns a copy, logging an error without a library and a warning
 * for an unknown name.
 */
#include "combat/cards/card_effect_base.h"

#include "engine/core/log.h"

std::optional<CardEffectBase::Skill> CardEffectBase::FindSkill(std::string_view name) const {
    if (!SkillLibrary) {
        engine::Log::Error("card effect: no skill library to find \"{}\" in", name);
        return std::nullopt;
    }
    auto it = SkillLibrary->find(name);
    if (it == SkillLibrary->end()) {
        engine::Log::Warning("card effect: no skill \"{}\"", name);
        return std::nullopt;
    }
    return it->second;
}

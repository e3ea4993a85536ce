/*
 * Keeps a pair under "remove_speed": slot 0 sums the removed speed and slot 1 holds the cap.
 * Without that container, apply and unapply do nothing.
 */
#include "combat/effects/remove_speed_effect.h"

#include <fmt/format.h>

#include "core/content/content_ranges.h"
#include "core/content/effect_kind_registry.h"
#include "core/run/player_run_data.h"

void RemoveSpeedEffect::ApplyEffect(PlayerRunData& runData) {
    // Amounts add up while the cap is overwritten: copies of 5 and 10 with caps 20 and 30 leave 15
    // and 30, so the last one applied sets the cap.
    if (auto pair = runData.GetContainer<IntPair>("remove_speed")) {
        (*pair)[0] += value;
        (*pair)[1] = MaxRemoved;
    }
}

void RemoveSpeedEffect::UnapplyEffect(PlayerRunData& runData) {
    // One cap for every applied copy: any unapply clears it, as the game always did.
    if (auto pair = runData.GetContainer<IntPair>("remove_speed")) {
        (*pair)[0] -= value;
        (*pair)[1] = 0;
    }
}

std::vector<std::string> RemoveSpeedEffect::GetTextArgs(PlayerRunData& /*runData*/) {
    return {fmt::format("{}", value), fmt::format("{}", MaxRemoved)};
}

void RemoveSpeedEffect::RegisterKind(EffectKindRegistry& kinds) {
    kinds.Register<RemoveSpeedEffect>("RemoveSpeedEffect", [](RecordFields& fields, RemoveSpeedEffect& effect) {
        fields.ReadInRange("MaxRemoved", effect.MaxRemoved, ContentRanges::COUNT);
    });
}

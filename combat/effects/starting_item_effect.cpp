/*
 * Puts copies of a card pointer into the run list named by Key and takes them out again, and
 * describes the item by count and translated name. A missing list makes both changes a no-op.
 */
#include "combat/effects/starting_item_effect.h"

#include <algorithm>

#include <fmt/format.h>

#include "combat/cards/card_base.h"
#include "core/content/content_ranges.h"
#include "core/content/effect_kind_registry.h"
#include "core/run/player_run_data.h"
#include "engine/io/localizer.h"

void StartingItemEffect::ApplyEffect(PlayerRunData& runData) {
    auto list = runData.GetContainer<CardList>(Key);
    if (!list) return;
    // A value of zero or less adds nothing.
    for (int i = 0; i < value; ++i)
        list->push_back(Item);
}

void StartingItemEffect::UnapplyEffect(PlayerRunData& runData) {
    auto list = runData.GetContainer<CardList>(Key);
    if (!list) return;
    for (int i = 0; i < value; ++i) {
        // Matches by pointer, not by card content. The search restarts on each pass because erase
        // invalidates iterators: with value 2, a list A, B, A loses both A entries and keeps B.
        auto it = std::ranges::find(*list, Item);
        // Entries may already be gone, so running out of matches ends the removal early.
        if (it == list->end()) break;
        list->erase(it);
    }
}

std::vector<std::string> StartingItemEffect::GetTextArgs(PlayerRunData& /*runData*/) {
    return {fmt::format("{}", value), Item ? engine::Localizer::Translate(Item->ItemName) : std::string()};
}

void StartingItemEffect::RegisterKind(EffectKindRegistry& kinds) {
    kinds.Register<StartingItemEffect>("StartingItemEffect", [](RecordFields& fields, StartingItemEffect& effect) {
        fields.ReadEnum("ItemType", effect.ItemType);
        fields.ReadInRange("ItemNumber", effect.ItemNumber, ContentRanges::HITS);
        fields.ReadReference("Item", effect.Item);
    });
}

/*
 * Turns the "AllEffects" records into shared effect objects and files them in the game data.
 * ReadEffects walks the array and hands each record to ReadEffect, which finds the reader for its
 * kind, lets it build the object, and then fills the common fields through ReadEffectBase. Only a
 * record that comes back with a unique, non-empty id is stored.
 */
#include "core/content/effect_reader.h"

#include <set>
#include <string>

#include <fmt/format.h>

#include "combat/effects/effect.h"
#include "core/content/content_ranges.h"
#include "core/content/effect_kind_registry.h"
#include "core/content/game_data.h"
#include "core/content/record_fields.h"

void EffectReader::ReadEffects(RecordFields& fields, GameData& data) {
    // Lives for one call, so ids are compared within a single pass over the array.
    std::set<std::string, std::less<>> ids;
    fields.ForEachRecord("AllEffects", [&](RecordFields& element) {
        std::shared_ptr<Effect> effect = ReadEffect(element);
        // ReadEffect has already reported the reason, so nothing more is logged here.
        if (!effect) return;
        if (effect->Id.empty()) {
            element.ReportHere("an effect needs an \"Id\"");
            return;
        }
        // The insert both tests and claims the id: of the ids "a", "b", "a" the first two records
        // are stored and the third is reported.
        if (!ids.insert(effect->Id).second) {
            element.Report("Id", fmt::format("\"{}\" is given to another effect already", effect->Id));
            return;
        }
        // The owner lists below receive the same pointer, so a change through one list shows in
        // the other.
        data.AllEffects.push_back(effect);
        switch (effect->EffectOwnerType) {
            case EffectOwnerType::CHARACTER:
                data.CharacterEffects.push_back(effect);
                break;
            case EffectOwnerType::WEAPON:
                data.WeaponEffects.push_back(effect);
                break;
            case EffectOwnerType::PROP:
                data.PropEffects.push_back(effect);
                break;
            // Such an effect is still found through AllEffects; it just joins no owner list.
            case EffectOwnerType::NONE:
                break;
        }
    });
}

std::shared_ptr<Effect> EffectReader::ReadEffect(RecordFields& fields) {
    std::string kind;
    if (!fields.Read("Kind", kind)) {
        fields.ReportHere("an effect needs a \"Kind\" naming its class");
        fields.LeaveRestUnread();
        return nullptr;
    }
    const EffectKindRegistry::Reader* reader = EffectKindRegistry::Game().Find(kind);
    if (!reader) {
        fields.Report("Kind", fmt::format("\"{}\" names no effect kind", kind));
        fields.LeaveRestUnread();
        return nullptr;
    }
    // The object must exist before the common fields can be filled, so the kind's own fields are
    // read first.
    std::shared_ptr<Effect> effect = (*reader)(fields);
    ReadEffectBase(fields, *effect);
    return effect;
}

void EffectReader::ReadEffectBase(RecordFields& fields, Effect& effect) {
    fields.Read("Id", effect.Id);
    fields.Read("OwnerNumber", effect.OwnerNumber);
    fields.ReadEnum("EffectOwnerType", effect.EffectOwnerType);
    fields.Read("Key", effect.Key);
    fields.Read("TextKey", effect.TextKey);
    fields.ReadInRange("value", effect.value, ContentRanges::EFFECT_VALUE);
    fields.Read("CustomKey", effect.CustomKey);
    fields.ReadEnum("Storage", effect.Storage);
    fields.ReadEnum("EffectSign", effect.EffectSign);
    fields.Read("Remarks", effect.Remarks);
    fields.ReadRecords("CustomArgs", effect.CustomArgs, [](RecordFields& f, Effect::CustomArg& arg) {
        f.Read("Index", arg.Index);
        f.ReadEnum("Sign", arg.Sign);
        f.ReadEnum("Value", arg.Value);
        f.ReadEnum("Format", arg.Format);
    });
}

#pragma once

#include <memory>

class Effect;
class GameData;
class RecordFields;

/// Reads "AllEffects": each record's "Kind" picks its reader from the kind registry, which reads the kind's own
/// fields; the fields every effect has are read here. Records without an id, with an id given before, or of an
/// unknown kind are reported with their path and left out.
class EffectReader final {
public:
    static void ReadEffects(RecordFields& fields, GameData& data);
    /// One effect record, or null when its kind is missing or unknown.
    static std::shared_ptr<Effect> ReadEffect(RecordFields& fields);

private:
    static void ReadEffectBase(RecordFields& fields, Effect& effect);
};

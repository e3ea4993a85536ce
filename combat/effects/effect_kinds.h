#pragma once

class EffectKindRegistry;

/// The one list of effect kinds: each kind's registration function, called in turn (see `EffectKindRegistry`
/// for why the list is written out rather than gathered by static objects).
class EffectKinds final {
public:
    static void RegisterAll(EffectKindRegistry& kinds);
};

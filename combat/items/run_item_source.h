#pragma once

#include <memory>
#include <vector>

#include "combat/cards/card_type.h"

struct MonsterSettings;
struct SuitCardEffect;

/// What a participant's run data takes from the item service, so that it need not know the whole service: the
/// pools to rebuild when the local run restarts, the elites of the elite schedule and the set bonuses.
class RunItemSource {
public:
    /// The loaded item service, its one implementation (defined beside it); null when it cannot be loaded.
    static RunItemSource* Loaded();

    virtual ~RunItemSource() = default;

    virtual void FillTierPools() = 0;
    virtual const std::vector<std::shared_ptr<MonsterSettings>>& EliteMonsters() const = 0;
    /// The set bonus of a weapon class; null when none is authored.
    virtual const SuitCardEffect* FindSetEffect(CardType type) const = 0;
};

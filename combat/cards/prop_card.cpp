/*
 * Settles an item's lock state and applies the item to a run.
 */
#include "combat/cards/prop_card.h"

#include "core/run/player_run_data.h"

bool PropCard::IsLock() const {
    // Outside a mix run this card follows the same two rules as other items.
    if (CardNumber == MIX_BONUS_CARD && PlayerRunData::IsMixRun) return false;
    if (PropDefaultLock) return false;
    return PreferenceInt(LockKey, 0) == 0;
}

void PropCard::ApplyCardEffects(PlayerRunData& runData) {
    CardBase::ApplyCardEffects(runData);
    // Listeners are raised after the base has applied the effects.
    if (CardEffect) CardEffect->Raise();
    runData.AddAppearances(AppearanceDatas);
}

/*
 * Runs the tree's own update first, then ticks its pivot, if one is set.
 */
#include "combat/enemies/corrupted_tree.h"

#include "combat/projectiles/pivot.h"

void CorruptedTree::OnUpdate() {
    MonsterController::OnUpdate();
    if (::Pivot* pivot = Pivot.Get()) pivot->OnUpdate();
}

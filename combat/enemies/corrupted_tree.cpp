#include "combat/enemies/corrupted_tree.h"
#include "combat/hit/hit_box.h"  // TEMP-HITBOX

#include "combat/projectiles/pivot.h"

void CorruptedTree::OnUpdate() {
    MonsterController::OnUpdate();
    if (::Pivot* pivot = Pivot.Get()) pivot->OnUpdate();
}

#include "combat/enemies/tentacle_enemy.h"
#include "combat/hit/hit_box.h"  // TEMP-HITBOX

// Behaves exactly as the common enemy; the class exists so content can name it.

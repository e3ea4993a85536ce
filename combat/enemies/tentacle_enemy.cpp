#include "combat/enemies/tentacle_enemy.h"

// Behaves exactly as the common enemy; the class exists so content can name it.

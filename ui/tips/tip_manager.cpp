#include "ui/tips/tip_manager.h"

#include "core/framework/scene_instance.h"

TipManager* TipManager::Instance() {
    return FindSceneInstance(s_instance);
}

void TipManager::OnUnitTookDamage(Unit& /*unit*/, int /*damage*/, engine::Vector2 /*direction*/, float /*knockback*/,
                                  bool /*crit*/, bool /*dodged*/, bool /*dodgedAgain*/, bool /*blocked*/,
                                  float /*effectScale*/, DamageKind /*kind*/) {}

void TipManager::ShowTip(TipKind /*kind*/, int /*value*/, engine::Vector2 /*position*/, PlayerController* /*player*/) {}

#include "ui/tips/tip_manager.h"

#include "engine/core/scene_manager.h"

TipManager* TipManager::Instance() {
    if (TipManager* kept = s_instance.Get()) return kept;
    s_instance = engine::SceneManager::Get().FindObjectOfType<TipManager>();
    return s_instance.Get();
}

void TipManager::OnUnitTookDamage(Unit& /*unit*/, int /*damage*/, engine::Vector2 /*direction*/, float /*knockback*/,
                                  bool /*crit*/, bool /*dodged*/, bool /*dodgedAgain*/, bool /*blocked*/,
                                  float /*effectScale*/, DamageKind /*kind*/) {}

void TipManager::ShowTip(TipKind /*kind*/, int /*value*/, engine::Vector2 /*position*/, PlayerController* /*player*/) {}

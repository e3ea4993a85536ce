#include "combat/enemies/bosses/predator.h"

#include "combat/projectiles/pivot.h"
#include "engine/core/scene_object.h"

void Predator::Awake() {
    Boss::Awake();
    if (::Pivot* pivot = Pivot.Get()) m_authoredRotationSpeed = pivot->RotationSpeed;
}

void Predator::Init() {
    Boss::Init();
    if (::Pivot* pivot = Pivot.Get()) {
        // Each life speeds the arm up once, not on top of the last life's speed-up.
        pivot->RotationSpeed = m_authoredRotationSpeed;
        pivot->GetSceneObject().SetActive(true);
    }
}

void Predator::OnUpdate() {
    Boss::OnUpdate();
    // The arm is put away at death; an inactive arm has nothing to turn.
    if (::Pivot* pivot = Pivot.Get(); pivot && pivot->GetSceneObject().IsActiveInHierarchy()) pivot->OnUpdate();
}

void Predator::Die(Unit* killer, engine::Vector2 push, bool cleanUp) {
    Boss::Die(killer, push, cleanUp);
    if (::Pivot* pivot = Pivot.Get()) pivot->GetSceneObject().SetActive(false);
}

void Predator::OnStateChange(int index) {
    Boss::OnStateChange(index);
    if (::Pivot* pivot = Pivot.Get(); pivot && index == 0) pivot->RotationSpeed *= FIRST_PHASE_ROTATION_FACTOR;
}

/*
 * Passes the shared instance reference to KeepFirstInstance when the component wakes.
 */
#include "core/framework/dont_destroy.h"

#include "core/framework/scene_instance.h"

engine::Ref<DontDestroy> DontDestroy::s_instance;

void DontDestroy::Awake() {
    KeepFirstInstance(s_instance, *this);
}

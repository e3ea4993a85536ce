#include "core/run/main_service.h"

#include "core/framework/scene_instance.h"

MainService* MainService::Instance() {
    return FindSceneInstance(s_instance);
}

#include "ui/hud/ui_player_bank.h"

#include "core/framework/scene_instance.h"

UIPlayerBank* UIPlayerBank::Instance() {
    return FindSceneInstance(s_instance);
}

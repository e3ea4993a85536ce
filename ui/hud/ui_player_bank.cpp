#include "ui/hud/ui_player_bank.h"

#include "engine/core/scene_manager.h"

UIPlayerBank* UIPlayerBank::Instance() {
    if (UIPlayerBank* kept = s_instance.Get()) return kept;
    s_instance = engine::SceneManager::Get().FindObjectOfType<UIPlayerBank>();
    return s_instance.Get();
}

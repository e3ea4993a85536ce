#include "core/run/ui_match_infor.h"

#include "core/framework/scene_instance.h"

UIMatchInfor* UIMatchInfor::Instance() {
    return FindSceneInstance(s_instance);
}

int UIMatchInfor::GetCurrentTime() const {
    return 0;
}

void UIMatchInfor::AddGroups(std::vector<WaveGroupData> /*groups*/) {}

/*
 * Hides the rank panel by deactivating the object it sits on.
 */
#include "services/wechat/we_chat_rank.h"

#include "engine/core/scene_object.h"

void WeChatRank::CloseRank() {
    GetSceneObject().SetActive(false);
}

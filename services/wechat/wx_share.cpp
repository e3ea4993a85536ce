#include "services/wechat/wx_share.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "services/wechat/we_chat_open_data_helper.h"

void WXShare::Awake() {
    engine::SceneObject* child = GetSceneObject().FindChild(SHARE_CHILD);
    engine::ui::Button* button = child ? child->GetComponent<engine::ui::Button>() : nullptr;
    if (!button) {
        engine::Log::Error("{}: no child \"{}\" with a button; there is nothing to share with", Name(), SHARE_CHILD);
        return;
    }
    shareButton = *button;
    button->onClick.Add(*this, &WXShare::OnClickShare);
    child->SetActive(false);
}

// Without WeChat there is no share to wait for: the callback is not kept and the button stays hidden.
void WXShare::Init(int /*shareRebirthCount*/, std::function<void()> /*onShared*/) {}

void WXShare::OnClickShare() {
    if (onShared) onShared();
    WeChatOpenDataHelper::Share();
}

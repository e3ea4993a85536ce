/*
 * Logs a failed login with its code and an excerpt of the SDK's message.
 */
#include "services/channels/hykb_channel_login_callback.h"

#include "engine/core/log.h"

void HykbChannelLoginCallback::OnLoginFailed(int code, const std::string& message) {
    engine::Log::Error("hykb登录失败:code:{} -message:{}", code, engine::Log::Excerpt(message));
}

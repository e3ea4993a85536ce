/*
 * Writes the outcome of the SDK's initialisation to the log; a failure's message goes in as an
 * excerpt, without its code.
 */
#include "services/channels/hykb_channel_init_callback.h"

#include "engine/core/log.h"

void HykbChannelInitCallback::OnInitSucceed() {
    engine::Log::Info("hykb登录SDK:初始化成功");
}

void HykbChannelInitCallback::OnInitFailed(int code, const std::string& message) {
    (void)code;
    engine::Log::Error("hykb登录SDK初始化失败{}", engine::Log::Excerpt(message));
}

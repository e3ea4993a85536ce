/*
 * Creates at most one login host for the configured channel, at one of two moments: Oppo and
 * Xiaomi at start-up, Hykb with the menu. Each function passes over the channels the other one
 * serves, so both can be called whatever the setting.
 */
#include "services/channels/channel_hosts.h"

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "services/channels/channel_settings.h"
#include "services/channels/hykb_channel.h"
#include "services/channels/oppo_login.h"
#include "services/channels/xiaomi_login.h"

void ChannelHosts::CreateKept(engine::Scene& scene) {
    switch (ChannelSettings::Instance().Host) {
        case ChannelHost::OPPO:
            scene.CreateObject("OppoLogin").AddComponent<OppoLogin>();
            break;
        case ChannelHost::XIAOMI:
            scene.CreateObject("XiaomiLogin").AddComponent<XiaomiLogin>();
            break;
        case ChannelHost::NONE:
        // Hykb is left to `CreateMenuHost`.
        case ChannelHost::HYKB:
            break;
    }
}

void ChannelHosts::CreateMenuHost(engine::Scene& scene) {
    if (ChannelSettings::Instance().Host == ChannelHost::HYKB)
        scene.CreateObject("HYKBChannel").AddComponent<HYKBChannel>();
}

/*
 * Hands the ad routine a callback holding only the member pointer, so port and configuration are
 * looked up when it runs.
 */
#include "core/framework/pause_ad.h"

#include "core/framework/client_static_config.h"
#include "core/framework/port.h"
#include "core/framework/services_port.h"
#include "engine/core/component.h"

void PauseAd::Play(engine::Component& caller, int ClientStaticConfig::*kind) {
    caller.StartRoutine(Port<ServicesPort>::Get().PlayAD(
        [kind] { Port<ServicesPort>::Get().ShowAD(ClientStaticConfig::Instance().*kind, {}); }));
}

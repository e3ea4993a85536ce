#pragma once

class ClientStaticConfig;

namespace engine {
class Component;
}

/// An ad at a pause of play (a wave's start or end, the shop, the finish page, the way back to the menu): the
/// services' pause-point routine, started on the caller's component, which at the end of the frame asks for the
/// ad kind that the configuration names for that pause.
class PauseAd final {
public:
    /// `kind` names the configuration field that holds the pause's ad kind (0: no ad); it is read when the ad is
    /// asked for.
    static void Play(engine::Component& caller, int ClientStaticConfig::*kind);
};

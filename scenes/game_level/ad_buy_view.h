#pragma once

#include <string>
#include <string_view>

namespace engine {
class SceneObject;
}

class ADBuyUI;

/// The look of a watch-ads-to-buy dialog: a dimmer over the screen that holds the pointer, a panel with the
/// title, the ads watched, the uses left, and the watch and give-up buttons (named `name` + "Watch" and
/// `name` + "GiveUp"). The dialog starts hidden.
class ADBuyView final {
public:
    static ADBuyUI& Build(engine::SceneObject& canvas, const std::string& name, std::string_view titleTerm);
    /// The rebirth offer: the dialog "RebirthOffer" with a share button.
    static ADBuyUI& BuildRebirthOffer(engine::SceneObject& canvas);
};

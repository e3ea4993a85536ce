#pragma once

namespace engine {
class SceneObject;
}

class UIPlayerInfo;

/// The look of the staged lobby beside the selection page: a panel of about 300 × 360 with the title and the
/// countdown, four seats (head icon, character with level mark, nickname, ready mark) that show "waiting" until
/// someone takes them, and in Live the participant counter in their place.
class LobbyView final {
public:
    static constexpr float PANEL_WIDTH = 300.0f;
    static constexpr float PANEL_HEIGHT = 360.0f;

    /// Builds the panel centred in `parent` and returns its lobby, which attaches itself as the lobby port once
    /// it wakes (so `parent` must be active for the page to reach it).
    static UIPlayerInfo& Build(engine::SceneObject& parent);
};

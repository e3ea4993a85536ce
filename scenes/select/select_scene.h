#pragma once

namespace engine {
class Scene;
}

/// The selection scene "SelectScene": the selection page on one canvas, its grid, the three step cards, the record
/// card, the toggles, the mix notice and ticket dialog, the loading overlay, and the empty "UIPlayerInfo" place
/// on the right where the staged lobby's panel goes (300 × 360, beside the step cards).
class SelectScene final {
public:
    static constexpr const char* NAME = "SelectScene";
    static constexpr const char* PLAYER_INFO = "UIPlayerInfo";

    static void Build(engine::Scene& scene);
};

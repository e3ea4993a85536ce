#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Sprite;
}
namespace engine::ui {
class Outline;
class Text;
}  // namespace engine::ui

class UIEliteItem;

/// The coming elite and horde waves of the local player's schedule, shown in the shop: a text announcing the
/// first one and an item per scheduled wave, the coming wave's tinted.
class UIEliteContainer final : public engine::Component {
public:
    static constexpr engine::Color NextWaveColor{255.0f / 255.0f, 99.0f / 255.0f, 71.0f / 255.0f, 1.0f};
    static constexpr engine::Color OUTLINE_COLOR{0.0f, 0.0f, 0.0f, 1.0f};
    static constexpr engine::Color NEXT_WAVE_OUTLINE_COLOR{1.0f, 0.0f, 0.0f, 1.0f};

    /// Shows the schedule after the wave just played; called each time the shop opens. Every call starts from
    /// the plain look (white icons, black outline), and items beyond the schedule are hidden.
    void InitShowData();

    std::shared_ptr<const engine::Sprite> EliteIcon;
    std::shared_ptr<const engine::Sprite> HordeIcon;
    engine::Ref<engine::ui::Text> EliteInfoText;
    engine::Ref<engine::ui::Outline> EliteInfoOutLine;
    std::vector<engine::Ref<UIEliteItem>> EliteElemts;
};

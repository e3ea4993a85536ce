#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Sprite;
}
namespace engine::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine::ui

/// One coming special wave in the elite container: its kind's icon and its 1-based wave number.
class UIEliteItem final : public engine::Component {
public:
    /// Shows the item with `icon` and `waveNumber`.
    void Show(std::shared_ptr<const engine::Sprite> icon, int waveNumber);
    void Hide();
    void TintIcon(engine::Color color);

    engine::Ref<engine::ui::Text> Labe;
    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::ui::CanvasGroup> FadeGroup;
};

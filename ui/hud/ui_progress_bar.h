#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine::ui {
class CanvasGroup;
class Image;
}  // namespace engine::ui

/// A reusable fill bar (the boss's life, the life bars over players and bots): shows value / max and flashes
/// white for a moment whenever the fill drops.
class UIProgressBar final : public engine::Component {
public:
    static constexpr float FLASH_SECONDS = 0.1f;

    void Start() override;

    void Init();
    void UpdateValue(float value, float max);
    void SetShowState(bool shown);

    engine::Color ProgressColor{1.0f, 0.2f, 0.2f, 1.0f};
    engine::Ref<engine::ui::Image> ProgressImage;
    engine::Ref<engine::ui::CanvasGroup> FadeGroup;
    /// Set by the first update, which never flashes.
    bool Armed = false;

private:
    engine::Routine ProgressBarFlashRoutine();
    void Paint(engine::Color color);
};

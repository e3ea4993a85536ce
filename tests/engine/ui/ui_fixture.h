#pragma once

#include <memory>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/render/null_render_backend.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine_fixture.h"

namespace test {

/// A headless engine with helpers to build canvases and images and to drive the mouse.
class UITest : public EngineTest {
protected:
    UITest() { engine::Input::Reset(); }

    engine::ui::Canvas& MakeCanvas(std::string name = "Canvas", int order = 0) {
        engine::SceneObject& object = Create(std::move(name));
        auto& canvas = object.AddComponent<engine::ui::Canvas>();
        canvas.SetSortingOrder(order);
        return canvas;
    }

    /// A child of `parent` with a fixed-size RectTransform centred at `position` from the parent's centre.
    static engine::SceneObject& MakeBox(engine::SceneObject& parent, std::string name, engine::Vector2 position,
                                        engine::Vector2 size) {
        engine::SceneObject& object = parent.CreateChild(std::move(name));
        auto& rect = engine::ui::RectTransform::Of(object);
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta(size);
        return object;
    }

    static engine::ui::Image& MakeImage(engine::SceneObject& parent, std::string name, engine::Vector2 position,
                                        engine::Vector2 size) {
        return MakeBox(parent, std::move(name), position, size).AddComponent<engine::ui::Image>();
    }

    /// Moves the mouse to `ui` (canvas pixels from the lower-left at scale 1) and steps a frame, pressing or
    /// releasing button 0 on the way when asked.
    void Pointer(engine::Vector2 ui, bool press = false, bool release = false) {
        engine::Input::NewFrame();
        const float height = static_cast<float>(engine::RenderSystem::REFERENCE_SIZE.height);
        engine::Input::SetMousePosition({ui.x, height - ui.y});
        if (press) engine::Input::SetMouseButton(0, true);
        if (release) engine::Input::SetMouseButton(0, false);
        Step();
    }
};

}  // namespace test

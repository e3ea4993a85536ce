#pragma once

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect_base.h"
#include "engine/ui/scrollbar.h"
#include "tests/engine/ui/ui_fixture.h"

namespace test {

/// A 300 × 200 scroll view of type `View` in the middle of the screen (canvas x 418..718, y 220..420), masked,
/// with a 600 × 600 content whose upper-left corner starts at the view's: at the left and top edges, normalised
/// position (0, 1). The view raises its value changes into `changes`.
template <class View>
class ScrollViewTest : public UITest {
protected:
    static constexpr engine::Vector2 CENTRE{568.0f, 320.0f};

    ScrollViewTest() {
        engine::SceneObject& root = MakeBox(MakeCanvas().GetSceneObject(), "Scroll", {}, {300.0f, 200.0f});
        root.AddComponent<engine::ui::Image>().SetColor({0.1f, 0.1f, 0.12f, 1.0f});
        root.AddComponent<engine::ui::RectMask2D>();
        view = &root.AddComponent<View>();
        content = &engine::ui::RectTransform::Of(root.CreateChild("Content"));
        content->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        content->SetPivot({0.0f, 1.0f});
        content->SetSizeDelta({600.0f, 600.0f});
        view->SetContent(*content);
        view->onValueChanged().Add([this](engine::Vector2 position) { changes.push_back(position); });
    }

    /// Turns the wheel by `steps` with the pointer at `at`, for one frame.
    void Wheel(engine::Vector2 steps, engine::Vector2 at = CENTRE) {
        engine::Input::NewFrame();
        const float height = static_cast<float>(engine::RenderSystem::REFERENCE_SIZE.height);
        engine::Input::SetMousePosition({at.x, height - at.y});
        engine::Input::AddMouseScroll(steps);
        Step();
        // The wheel's steps belong to that one frame.
        engine::Input::NewFrame();
    }

    /// Presses at `from`, moves to `to` in `frames` even steps and releases there.
    void Drag(engine::Vector2 from, engine::Vector2 to, int frames) {
        Pointer(from, true);
        for (int i = 1; i <= frames; ++i)
            Pointer(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
        Pointer(to, false, true);
    }

    /// A bottom-to-top scrollbar 20 wide along the view's right edge (canvas x 698..718), its handle in a track that
    /// fills it, attached to the view.
    engine::ui::Scrollbar& AddVerticalScrollbar() {
        engine::SceneObject& root = view->GetSceneObject();
        engine::SceneObject& bar = root.CreateChild("Scrollbar Vertical");
        auto& barRect = engine::ui::RectTransform::Of(bar);
        barRect.SetAnchors({1.0f, 0.0f}, {1.0f, 1.0f});
        barRect.SetPivot({1.0f, 0.5f});
        barRect.SetSizeDelta({20.0f, 0.0f});
        bar.AddComponent<engine::ui::Image>().SetColor({0.25f, 0.25f, 0.3f, 1.0f});
        engine::SceneObject& track = bar.CreateChild("Sliding Area");
        engine::ui::RectTransform::Of(track).Stretch();
        engine::SceneObject& handle = track.CreateChild("Handle");
        auto& handleRect = engine::ui::RectTransform::Of(handle);
        handleRect.Stretch();
        handle.AddComponent<engine::ui::Image>().SetColor({0.8f, 0.8f, 0.85f, 1.0f});
        auto& scrollbar = bar.AddComponent<engine::ui::Scrollbar>();
        scrollbar.SetDirection(engine::ui::ScrollbarDirection::BOTTOM_TO_TOP);
        scrollbar.SetHandleRect(handleRect);
        view->SetVerticalScrollbar(&scrollbar);
        return scrollbar;
    }

    engine::Vector2 Position() const { return content->AnchoredPosition(); }

    View* view = nullptr;
    engine::ui::RectTransform* content = nullptr;
    std::vector<engine::Vector2> changes;
};

}  // namespace test

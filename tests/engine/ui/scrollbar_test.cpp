/*
 * Checks that a scrollbar turns its value, size and direction into the anchors of its handle, and
 * that it clamps or refuses bad numbers. The fixture builds one bar with a stretched handle and
 * collects each notified value in `raised`. The tests set properties directly, without pointer
 * input, then compare the anchors, the getters and that list.
 */
#include "engine/ui/scrollbar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::Scrollbar;
using engine::ui::ScrollbarDirection;

class ScrollbarTest : public test::UITest {
protected:
    // The handle is stretched inside the 200 × 200 bar, so its anchors alone decide where it lies.
    // The listener is added last, after the handle is attached.
    ScrollbarTest() {
        engine::SceneObject& bar = MakeBox(MakeCanvas().GetSceneObject(), "Scrollbar", {}, {200, 200});
        handle = &RectTransform::Of(bar.CreateChild("Handle"));
        handle->Stretch();
        scrollbar = &bar.AddComponent<Scrollbar>();
        scrollbar->SetHandleRect(*handle);
        scrollbar->onValueChanged.Add([this](float value) { raised.push_back(value); });
    }

    RectTransform* handle = nullptr;
    Scrollbar* scrollbar = nullptr;
    std::vector<float> raised;
};

TEST_F(ScrollbarTest, TheHandleSpansItsSizeAtItsValueAlongItsDirection) {
    struct Case {
        ScrollbarDirection direction;
        Vector2 anchorMin;
        Vector2 anchorMax;
    };
    // Value 0.25 with size 0.2: the handle has travelled a quarter of the free 0.8.
    for (Case c : {Case{ScrollbarDirection::LEFT_TO_RIGHT, {0.2f, 0}, {0.4f, 1}},
                   Case{ScrollbarDirection::RIGHT_TO_LEFT, {0.6f, 0}, {0.8f, 1}},
                   Case{ScrollbarDirection::BOTTOM_TO_TOP, {0, 0.2f}, {1, 0.4f}},
                   Case{ScrollbarDirection::TOP_TO_BOTTOM, {0, 0.6f}, {1, 0.8f}}}) {
        // The two reversed directions mirror the span: 0.25 × 0.8 gives 0.2 to 0.4 forwards, and 1
        // − 0.4 to 1 − 0.2, so 0.6 to 0.8, backwards. The last three passes set 0.25 again, which
        // raises nothing.
        SCOPED_TRACE(static_cast<int>(c.direction));
        scrollbar->SetDirection(c.direction);
        scrollbar->SetSize(0.2f);
        scrollbar->SetValue(0.25f);
        EXPECT_NEAR(handle->AnchorMin().x, c.anchorMin.x, 1e-5f);
        EXPECT_NEAR(handle->AnchorMin().y, c.anchorMin.y, 1e-5f);
        EXPECT_NEAR(handle->AnchorMax().x, c.anchorMax.x, 1e-5f);
        EXPECT_NEAR(handle->AnchorMax().y, c.anchorMax.y, 1e-5f);
    }
    EXPECT_EQ(raised, (std::vector<float>{0.25f})) << "raised once, when the value changed";
}

TEST_F(ScrollbarTest, ValuesAndSizesAreClampedAndNaNIsRefused) {
    scrollbar->SetValue(1.5f);
    EXPECT_FLOAT_EQ(scrollbar->Value(), 1.0f);
    scrollbar->SetSize(-1.0f);
    EXPECT_FLOAT_EQ(scrollbar->Size(), 0.0f);
    engine::LogCapture log;
    scrollbar->SetValue(NAN);
    scrollbar->SetSize(NAN);
    EXPECT_FLOAT_EQ(scrollbar->Value(), 1.0f);
    EXPECT_FLOAT_EQ(scrollbar->Size(), 0.0f);
    EXPECT_TRUE(log.Contains("Scrollbar Scrollbar: value NaN ignored", engine::LogLevel::WARNING));
    EXPECT_TRUE(log.Contains("Scrollbar Scrollbar: size NaN ignored", engine::LogLevel::WARNING));
    scrollbar->SetValueWithoutNotify(0.5f);
    // Just the clamped 1.0 was raised; the refused NaN and the silent 0.5 leave no entry.
    EXPECT_EQ(raised, (std::vector<float>{1.0f}));
}

}  // namespace

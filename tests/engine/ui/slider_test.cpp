/*
 * Checks that a slider clamps its value to its range, shows the value's share of that range
 * through its fill and handle anchors, and notifies only on real changes. The fixture attaches
 * both rectangles and records notifications in `raised`. Changing the range can change the value
 * too, so the tests cover both setters.
 */
#include "engine/ui/slider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::Slider;

/// A slider with its fill and handle as the Live level bar has them.
class SliderTest : public test::UITest {
protected:
    SliderTest() {
        engine::SceneObject& frame = MakeBox(MakeCanvas().GetSceneObject(), "Slider", {}, {300, 10});
        fill = &RectTransform::Of(frame.CreateChild("Fill"));
        handle = &RectTransform::Of(frame.CreateChild("Handle"));
        slider = &frame.AddComponent<Slider>();
        slider->SetFillRect(*fill);
        slider->SetHandleRect(*handle);
        slider->onValueChanged.Add([this](float value) { raised.push_back(value); });
    }

    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    Slider* slider = nullptr;
    std::vector<float> raised;
};

TEST_F(SliderTest, TheValueIsClampedAndTheFillAndHandleFollowItsShare) {
    slider->SetRange(10.0f, 30.0f);
    struct Case {
        float set;
        float value;
        float share;
    };
    // The share is (value − 10) / 20: 15 gives 0.25 and a fill 75 of the 300 wide, while 35 is
    // first clamped to 30. These shares are exact in binary, so the anchors can be compared with
    // plain equality.
    for (Case c : {Case{20, 20, 0.5f}, Case{35, 30, 1.0f}, Case{-5, 10, 0.0f}, Case{15, 15, 0.25f}}) {
        SCOPED_TRACE(c.set);
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->Value(), c.value);
        EXPECT_FLOAT_EQ(slider->NormalizedValue(), c.share);
        EXPECT_EQ(fill->AnchorMin(), (Vector2{0.0f, 0.0f}));
        EXPECT_EQ(fill->AnchorMax(), (Vector2{c.share, 1.0f}));
        EXPECT_FLOAT_EQ(fill->CanvasRect().Size().x, 300.0f * c.share);
        EXPECT_FLOAT_EQ(handle->AnchorMin().x, c.share);
        EXPECT_FLOAT_EQ(handle->AnchorMax().x, c.share);
    }
}

TEST_F(SliderTest, RaisesOnlyWhenTheValueChanges) {
    slider->SetValue(0.5f);
    slider->SetValue(0.5f);
    slider->SetValue(2.0f);
    slider->SetValue(1.0f);  // already clamped there
    // The silent setter skips the listener but still has to move the fill.
    slider->SetValueWithoutNotify(0.25f);
    EXPECT_EQ(raised, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.25f);

    // The value 0.25 lies above the new maximum, so it drops to 0.2, which is raised like any
    // other change and fills the whole bar.
    slider->SetRange(0.0f, 0.2f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.2f) << "a narrower range clamps the value again";
    EXPECT_EQ(raised.back(), 0.2f);
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 1.0f);
}

TEST_F(SliderTest, BadInputIsLoggedAndLeavesTheSliderAsItWas) {
    slider->SetValue(0.5f);
    {
        engine::LogCapture log;
        slider->SetValue(NAN);
        EXPECT_TRUE(log.Contains("is not a number", engine::LogLevel::WARNING));
    }
    EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
    engine::LogCapture log;
    // A maximum below the minimum is raised to the minimum, so the range becomes 5 to 5 and the
    // value moves from 0.5 to 5. The share is then 0 rather than the result of dividing by a zero
    // width.
    slider->SetRange(5.0f, 1.0f);
    EXPECT_TRUE(log.Contains("below the minimum", engine::LogLevel::WARNING));
    EXPECT_FLOAT_EQ(slider->MaxValue(), 5.0f);
    EXPECT_FLOAT_EQ(slider->Value(), 5.0f);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.0f) << "an empty range has no share";
}

}  // namespace

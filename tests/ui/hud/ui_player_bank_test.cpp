/*
 * Checks that the bank fills its widgets from the local player in its first frame and from game
 * events after that. The materials and experience events carry their own numbers, while the
 * level-up event carries none and makes the bank read the player again.
 */
#include "ui/hud/ui_player_bank.h"

#include <gtest/gtest.h>

#include "core/framework/game_events.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/core/run/run_fixture.h"

namespace {

/// The bank's level, experience and materials widgets for the local player.
class UIPlayerBankTest : public test::RunTest {
protected:
    UIPlayerBankTest() {
        engine::SceneObject& object = Create("Bank");
        bank = &object.AddComponent<UIPlayerBank>();
        level = &object.CreateChild("LevelText").AddComponent<engine::ui::Text>();
        slider = &object.CreateChild("LevelSlider").AddComponent<engine::ui::Image>();
        materials = &object.CreateChild("MaterialsValue").AddComponent<engine::ui::Text>();
        // The widgets are assigned after the component is added, which works because the bank
        // first fills them during a later step.
        bank->LevelText = *level;
        bank->LevelSlider = *slider;
        bank->MaterialsValue = *materials;
    }

    UIPlayerBank* bank = nullptr;
    engine::ui::Text* level = nullptr;
    engine::ui::Image* slider = nullptr;
    engine::ui::Text* materials = nullptr;
};

TEST_F(UIPlayerBankTest, StartsFromTheLocalPlayerAndFollowsItsEvents) {
    local->Level = 2;
    local->Xp = 5.0f;
    local->Materials = 14;
    Step();
    EXPECT_EQ(level->GetText(), "LV.2");
    // The bar measures against the next level's need: at level 2 that is XpForLevel(3).
    EXPECT_FLOAT_EQ(slider->FillAmount(), 5.0f / static_cast<float>(PlayerRunData::XpForLevel(3)));
    EXPECT_EQ(materials->GetText(), "14");

    // The player still holds 14, so the text must come from the event's number.
    GameEvents::RaiseMaterialsChanged(31);
    EXPECT_EQ(materials->GetText(), "31");
    local->Level = 3;
    GameEvents::RaiseLevelUp();
    EXPECT_EQ(level->GetText(), "LV.3");
    // 9 of 36 fills a quarter; below, a need of 0 fills the bar instead of being divided by.
    GameEvents::RaiseXpChanged(9.0f, 36.0f);
    EXPECT_FLOAT_EQ(slider->FillAmount(), 0.25f);
    GameEvents::RaiseXpChanged(3.0f, 0.0f);
    EXPECT_FLOAT_EQ(slider->FillAmount(), 1.0f) << "a level that needs nothing is full";
}

TEST_F(UIPlayerBankTest, TheLeftoverMaterialsFlyToTheOriginWithoutARenderCamera) {
    Step();
    engine::LogCapture log;
    EXPECT_EQ(bank->GetAssetsWorldPos(), engine::Vector2::Zero());
    EXPECT_TRUE(log.Contains("no materials counter or render camera", engine::LogLevel::WARNING));
}

}  // namespace

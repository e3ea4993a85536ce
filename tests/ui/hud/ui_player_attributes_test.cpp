/*
 * Drives the stats panel through SetStatRow, ShowPage and the attributes-changed event, then reads
 * texts, colours and fade back from the components. The fixture builds the panel on an inactive
 * object and activates it last, so each test starts from a panel that has woken with its labels
 * wired and is still hidden. Stats reach the panel through the local player: a test writes them by
 * key, then shows the page or raises the event to have them read.
 */
#include "ui/hud/ui_player_attributes.h"

#include <gtest/gtest.h>

#include <string>

#include "core/framework/game_events.h"
#include "engine/core/scene_object.h"
#include "engine/io/localizer.h"
#include "engine/io/resources.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "tests/core/run/run_fixture.h"
#include "ui/text/emoji_text.h"

namespace {

/// The stats panel of the local player: sixteen labels, each holding its value text, under one fade group.
class UIPlayerAttributesTest : public test::RunTest {
protected:
    UIPlayerAttributesTest() {
        engine::Resources::SetRoot(MARROWVALE_DATA_DIR);
        engine::Localizer::SetLanguage("en");
        local->InitStats();
        engine::SceneObject& object = Create("Attributes");
        // Held inactive so that the panel does not wake until the activation below, when all its
        // labels and value texts exist.
        object.SetActive(false);
        group = &object.AddComponent<engine::ui::CanvasGroup>();
        panel = &object.AddComponent<UIPlayerAttributes>();
        for (size_t i = 0; i < STAT_ROW_COUNT; ++i) {
            engine::SceneObject& row = object.CreateChild("Row" + std::to_string(i));
            panel->Labels[i] = row.AddComponent<EmojiText>();
            // Only the label is handed to the panel. The value text hangs beneath it and the panel
            // has to reach it from there.
            values[i] = &row.CreateChild("Value").AddComponent<engine::ui::Text>();
        }
        object.SetActive(true);
    }

    // A row's number indexes both `values` and the panel's Labels, so the rows must run from 0 to
    // below STAT_ROW_COUNT.
    const std::string& Value(StatRow row) const { return values[static_cast<size_t>(row)]->GetText(); }
    engine::Color ValueColor(StatRow row) const { return values[static_cast<size_t>(row)]->GetColor(); }
    EmojiText& Label(StatRow row) const { return *panel->Labels[static_cast<size_t>(row)].Get(); }

    engine::ui::CanvasGroup* group = nullptr;
    UIPlayerAttributes* panel = nullptr;
    std::array<engine::ui::Text*, STAT_ROW_COUNT> values{};
};

// No frame has run here: the hidden group and the zeros come from the activation in the
// constructor alone.
TEST_F(UIPlayerAttributesTest, WakesHiddenWithEveryValueAtZero) {
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(group->Interactable());
    EXPECT_FALSE(group->BlocksRaycasts());
    for (engine::ui::Text* value : values)
        EXPECT_EQ(value->GetText(), "0");
}

TEST_F(UIPlayerAttributesTest, AValueTakesTheColourOfItsSign) {
    struct Case {
        int value;
        engine::Color color;
    };
    // Zero is a case of its own, neither red nor green, and the label takes the same colour as its
    // value.
    for (Case c :
         {Case{-3, UIPlayerAttributes::RED}, Case{0, UIPlayerAttributes::WHITE}, Case{12, UIPlayerAttributes::GREEN}}) {
        SCOPED_TRACE(c.value);
        panel->SetStatRow(StatRow::Armor, c.value);
        EXPECT_EQ(Value(StatRow::Armor), std::to_string(c.value));
        EXPECT_EQ(ValueColor(StatRow::Armor), c.color);
        EXPECT_EQ(Label(StatRow::Armor).GetColor(), c.color);
    }
}

TEST_F(UIPlayerAttributesTest, ADodgeAboveTheCapShowsTheCapBesideIt) {
    local->SetInt("dodge_cap", 60);
    struct Case {
        int dodge;
        const char* shown;
    };
    // Only a dodge strictly above the cap shows both numbers: 75 over 60 gives "75|60", while 60
    // equals the cap and stays plain.
    for (Case c : {Case{75, "75|60"}, Case{60, "60"}, Case{-5, "-5"}}) {
        panel->SetStatRow(StatRow::Dodge, c.dodge);
        EXPECT_EQ(Value(StatRow::Dodge), c.shown);
    }
    panel->SetStatRow(StatRow::Armor, 75);
    EXPECT_EQ(Value(StatRow::Armor), "75") << "only the dodge has a cap";
}

TEST_F(UIPlayerAttributesTest, ShowingThePageReadsTheTotalStatsTruncatedAndTheEventRefreshesThem) {
    local->SetInt("stat_max_hp", 12);
    local->SetInt("stat_speed", -7);
    local->SetInt("gain_stat_harvesting", 50);
    // The 50 is a gain in percent. Rounding half up would show 5, so this value tells truncation
    // from rounding.
    local->SetInt("stat_harvesting", 3);  // 3 × 1.5 = 4.5 shows 4
    panel->ShowPage(true);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_TRUE(group->Interactable());
    EXPECT_TRUE(group->BlocksRaycasts());
    EXPECT_EQ(Value(StatRow::MaxHealth), "12");
    EXPECT_EQ(Value(StatRow::Speed), "-7");
    EXPECT_EQ(Value(StatRow::Harvest), "4");
    EXPECT_EQ(ValueColor(StatRow::Speed), UIPlayerAttributes::RED);

    local->SetInt("stat_luck", 9);
    // The page is still open, so the event alone must bring the new luck in, without a second
    // ShowPage.
    GameEvents::RaiseAttributesChanged();
    EXPECT_EQ(Value(StatRow::Lucky), "9");
    panel->ShowPage(false);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
}

TEST_F(UIPlayerAttributesTest, TheLabelsAreTranslatedOnceOnTheFirstFrame) {
    // The translation happens in the first frame, not on waking, so the labels are read only after
    // a step.
    Step();
    EXPECT_EQ(Label(StatRow::MaxHealth).GetText(), "[9]   " + engine::Localizer::Translate("Txt_Stats_Name_MaxHP"));
    EXPECT_EQ(Label(StatRow::Harvest).GetText(), "[8]   " + engine::Localizer::Translate("Txt_Stats_Name_Harvesting"));
    const std::string english = Label(StatRow::Dodge).GetText();
    engine::Localizer::SetLanguage("zh-CN");
    Step();
    EXPECT_EQ(Label(StatRow::Dodge).GetText(), english) << "a later language change keeps the labels";
}

}  // namespace

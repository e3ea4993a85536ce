/*
 * Checks how the shop's container presents the coming elite and horde waves. Schedule replaces the
 * player's entries and the global current wave and then calls InitShowData, just as a new opening
 * of the shop would; the tests read the announcement, its outline and each item's look afterwards.
 * Waves count from 0 in the data and from 1 on screen, so entry 4 reads as wave 5. Entry i belongs
 * to item i, and an item with nothing to show is hidden through its alpha.
 */
#include "ui/hud/ui_elite_container.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/io/localizer.h"
#include "engine/io/resources.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/outline.h"
#include "engine/ui/text.h"
#include "tests/core/run/run_fixture.h"
#include "ui/hud/ui_elite_item.h"

namespace {

constexpr engine::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

// Each call makes a new sprite with a texture of its own, so the two icons can be told apart by
// pointer.
std::shared_ptr<const engine::Sprite> Icon(const char* name) {
    return engine::Sprite::Create(std::make_shared<engine::Texture>(engine::Image(2, 2), name));
}

/// The shop's container of coming special waves with four items, for the local player's schedule.
class UIEliteContainerTest : public test::RunTest {
protected:
    UIEliteContainerTest() {
        engine::Resources::SetRoot(MARROWVALE_DATA_DIR);
        // The expected announcements are English sentences, so the language is fixed here, after
        // the data root is set.
        engine::Localizer::SetLanguage("en");
        engine::SceneObject& object = Create("EliteContainer");
        container = &object.AddComponent<UIEliteContainer>();
        container->EliteIcon = Icon("elite");
        container->HordeIcon = Icon("horde");
        engine::SceneObject& info = object.CreateChild("Info");
        text = &info.AddComponent<engine::ui::Text>();
        outline = &info.AddComponent<engine::ui::Outline>();
        container->EliteInfoText = *text;
        container->EliteInfoOutLine = *outline;
        for (int i = 0; i < 4; ++i) {
            engine::SceneObject& itemObject = object.CreateChild("Item" + std::to_string(i));
            auto& item = itemObject.AddComponent<UIEliteItem>();
            item.FadeGroup = itemObject.AddComponent<engine::ui::CanvasGroup>();
            item.Icon = itemObject.CreateChild("Icon").AddComponent<engine::ui::Image>();
            item.Labe = itemObject.CreateChild("Labe").AddComponent<engine::ui::Text>();
            container->EliteElemts.push_back(item);
            // Keeps plain pointers in the same order as the container's list, so index i means the
            // same item in both.
            items.push_back(&item);
        }
    }

    // `played` is the index of the last wave played, counted from 0. With 3, waves 1 to 4 are over
    // and entry 4, wave 5 on screen, is the next one.
    void Schedule(std::vector<EliteWaveEntry> entries, int played) {
        local->EliteSchedule = std::move(entries);
        PlayerRunData::CurrentWave = played;
        container->InitShowData();
    }

    // These readers look at one item each by its index in the container, including hidden items,
    // whose colour and text can still be read.
    float Alpha(size_t i) const { return items[i]->FadeGroup->Alpha(); }
    engine::Color IconColor(size_t i) const { return items[i]->Icon->GetColor(); }
    const std::string& Number(size_t i) const { return items[i]->Labe->GetText(); }
    const engine::Sprite* IconSprite(size_t i) const { return items[i]->Icon->GetSprite().get(); }

    UIEliteContainer* container = nullptr;
    engine::ui::Text* text = nullptr;
    engine::ui::Outline* outline = nullptr;
    std::vector<UIEliteItem*> items;
};

TEST_F(UIEliteContainerTest, AnnouncesTheFirstComingWaveAndTintsTheNextOne) {
    Schedule({{4, EliteWaveKind::ELITE, nullptr}, {9, EliteWaveKind::HORDE, nullptr}}, 3);
    EXPECT_EQ(text->GetText(), "Elite wave 5!");
    // The announced wave is also the very next one, as 3 + 1 = 4, so the outline takes the
    // next-wave colour. Entry 9 is further off and keeps a white icon.
    EXPECT_EQ(outline->EffectColor(), UIEliteContainer::NEXT_WAVE_OUTLINE_COLOR);
    EXPECT_EQ(IconColor(0), UIEliteContainer::NextWaveColor);
    EXPECT_EQ(IconColor(1), WHITE);
    EXPECT_EQ(Number(0), "5");
    EXPECT_EQ(Number(1), "10");
    EXPECT_EQ(IconSprite(0), container->EliteIcon.get());
    EXPECT_EQ(IconSprite(1), container->HordeIcon.get());
    EXPECT_FLOAT_EQ(Alpha(0), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(1), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(2), 0.0f) << "items beyond the schedule are hidden";
    EXPECT_FLOAT_EQ(Alpha(3), 0.0f);
}

TEST_F(UIEliteContainerTest, EachOpeningStartsFromThePlainLook) {
    // This opening tints item 0, which gives the second one something to undo.
    Schedule({{4, EliteWaveKind::ELITE, nullptr}, {9, EliteWaveKind::HORDE, nullptr}}, 3);
    Schedule({{4, EliteWaveKind::ELITE, nullptr}, {9, EliteWaveKind::HORDE, nullptr}}, 4);
    // Entry 0 is still in the schedule but over. It keeps its place, so the horde wave stays at
    // item 1 instead of moving up.
    EXPECT_FLOAT_EQ(Alpha(0), 0.0f) << "wave 5 has been played";
    EXPECT_EQ(IconColor(0), WHITE) << "the old tint does not stay";
    EXPECT_EQ(text->GetText(), "Horde wave 10!");
    EXPECT_EQ(outline->EffectColor(), UIEliteContainer::OUTLINE_COLOR) << "wave 10 is not the coming one";
    EXPECT_EQ(IconColor(1), WHITE);

    // Now the horde entry is the only one and so belongs to item 0. It is also the next wave, as 8
    // + 1 = 9, which brings the tint back.
    Schedule({{9, EliteWaveKind::HORDE, nullptr}}, 8);
    EXPECT_EQ(text->GetText(), "Horde wave 10!");
    EXPECT_EQ(IconColor(0), UIEliteContainer::NextWaveColor);
    EXPECT_FLOAT_EQ(Alpha(1), 0.0f) << "the item of an entry no longer scheduled is hidden";
}

TEST_F(UIEliteContainerTest, NothingComingEmptiesTheTextAndHidesEveryItem) {
    // Fills the text and shows an item first, so that the empty state below has to be the result
    // of clearing them.
    Schedule({{4, EliteWaveKind::ELITE, nullptr}}, 3);
    // Two ways to have nothing coming: with 4 the only entry has just been played, and with 0 the
    // schedule is empty.
    for (int played : {4, 0}) {
        SCOPED_TRACE(played);
        Schedule(played == 4 ? std::vector<EliteWaveEntry>{{4, EliteWaveKind::ELITE, nullptr}}
                             : std::vector<EliteWaveEntry>{},
                 played);
        EXPECT_EQ(text->GetText(), "");
        EXPECT_EQ(outline->EffectColor(), UIEliteContainer::OUTLINE_COLOR);
        for (size_t i = 0; i < items.size(); ++i)
            EXPECT_FLOAT_EQ(Alpha(i), 0.0f) << i;
    }
}

}  // namespace

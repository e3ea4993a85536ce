/*
 * Drives a tip manager frame by frame and checks which tips appear, with what text, colour, icon,
 * sound and place, and when they end. A test asks for a tip through Hit, ShowTip or a stat change,
 * advances frames with Step, then reads what is visible from the manager's child objects. Two
 * views of the state are compared: the visible texts and the count from LiveTips, which must
 * return to zero once the tips end. Tip objects are reused, so several tests let a whole animation
 * pass before asking for the next tip.
 */
#include "ui/tips/tip_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/framework/game_events.h"
#include "core/players/player_controller.h"
#include "core/run/player_run_data.h"
#include "engine/core/scene_object.h"
#include "engine/io/localizer.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/game_level/tip_views.h"
#include "tests/core/units/unit_fixture.h"

namespace {

using engine::Vector2;

/// The run's tips as the game builds them (templates, world canvas, manager), a camera, a local player's run
/// data, units to hit and the sound player to hear the tips with.
class TipManagerTest : public test::UnitTest {
protected:
    // Scale-in, shake and shrink: a whole tip animation.
    static constexpr float TIP_SECONDS = 1.6f;

    // The closing Step runs one frame with the manager and the main camera in place, before a test
    // asks for its first tip.
    TipManagerTest() {
        TipViews::Register(engine.Templates());
        tips = &TipViews::Build(scene);
        engine::SceneObject& cameraObject = Create("Camera");
        auto& camera = cameraObject.AddComponent<engine::Camera>();
        camera.SetMain(true);
        camera.SetOrthographicSize(320.0f);
        Step();
    }
    // These events are static and outlive the fixture, so handlers left in them could still be
    // called for this test's destroyed objects when a later test raises one.
    ~TipManagerTest() override {
        GameEvents::OnStatChanged.Clear();
        GameEvents::OnGoldStatApplied.Clear();
        GameEvents::OnLevelUp.Clear();
    }

    // Text and colour are copied when read, while `object` points at the live component. A test
    // can therefore step on and see where the same tip has moved, or compare pointers to learn
    // whether a tip was reused.
    struct Shown {
        std::string text;
        engine::Color color;
        const engine::ui::Text* object = nullptr;
    };

    /// The tips under the manager that are on their way (scaled above zero), after a frame.
    std::vector<Shown> ShownAfterAFrame() {
        Step();
        std::vector<Shown> shown;
        CollectShown(tips->GetSceneObject(), shown);
        return shown;
    }

    // Looks at direct children alone and takes those with a Text and an x scale above zero; a
    // finished tip waits at scale zero and is passed over. Results come in child order, which the
    // tests with two tips rely on. The const_cast is there because Of is given a mutable object;
    // only the scale is read through it.
    static void CollectShown(const engine::SceneObject& object, std::vector<Shown>& out) {
        for (size_t i = 0; i < object.ChildCount(); ++i) {
            const engine::SceneObject& child = object.Child(i);
            const auto* text = child.GetComponent<engine::ui::Text>();
            if (text && engine::ui::RectTransform::Of(const_cast<engine::SceneObject&>(child)).LocalScale().x > 0.0f)
                out.push_back({text->GetText(), text->GetColor(), text});
        }
    }

    // Fixes the arguments these tests do not vary, leaving the amount, the critical and dodged
    // flags and the kind to the caller.
    void Hit(Unit& unit, int damage, bool crit = false, bool dodged = false, DamageKind kind = DamageKind::NORMAL) {
        tips->OnUnitTookDamage(unit, damage, {}, 0.0f, crit, dodged, false, false, 1.0f, kind);
    }

    TipManager* tips = nullptr;
};

// Runs the cases through one manager in turn. A hit on the local player is shown as a loss, so 12
// becomes "-12" in red, while an enemy's number has no sign and is yellow for a critical hit. A
// dodge reads as the translated word on the local player but as "0" on an enemy.
TEST_F(TipManagerTest, DamageNumbersShowTheirValueInTheColourOfWhoWasHitAndHow) {
    struct Case {
        const char* name;
        bool onLocalPlayer;
        int damage;
        bool crit;
        bool dodged;
        std::string text;
        engine::Color color;
    };
    // Looked up rather than spelled out, so the expectation follows the language in use.
    const std::string dodge = engine::Localizer::Translate("Txt_GameUI_Tip_Dodge");
    const Case cases[] = {
        {"critical hit on an enemy", false, 12, true, false, "12", TipManager::YELLOW},
        {"plain hit on an enemy", false, 7, false, false, "7", TipManager::WHITE},
        {"critical hit on the local player", true, 12, true, false, "-12", TipManager::RED},
        {"dodged by an enemy", false, 0, false, true, "0", TipManager::WHITE},
        {"nothing through to the local player", true, 0, false, true, dodge, TipManager::WHITE},
    };
    Unit& enemy = MakeUnit("Enemy", {100.0f, 40.0f});
    Unit& player = MakeUnit<test::LocalUnit>("Player", {-50.0f, 0.0f});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hit(c.onLocalPlayer ? player : enemy, c.damage, c.crit, c.dodged);
        const std::vector<Shown> shown = ShownAfterAFrame();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, c.text);
        EXPECT_EQ(shown[0].color, c.color);
        // The cast drops a part of a frame, so two frames are added to get past the end of the
        // animation. Without this wait the next case would find two tips and fail its size check.
        Step(static_cast<int>(TIP_SECONDS / FRAME) + 2);
        EXPECT_EQ(tips->LiveTips(), 0);
    }
}

TEST_F(TipManagerTest, ANumberRisesFromItsUnitAndShowsTheGoldIconOnlyForACriticalKill) {
    Unit& enemy = MakeUnit("Enemy", {100.0f, 40.0f});
    Hit(enemy, 9, true, false, DamageKind::GOLD_ON_CRIT_KILL);
    Hit(enemy, 4);
    const std::vector<Shown> shown = ShownAfterAFrame();
    ASSERT_EQ(shown.size(), 2u);
    // The icon is the tip's first child and is hidden by its alpha, so it can be read on both
    // tips.
    const auto iconAlpha = [](const Shown& tip) {
        return tip.object->GetSceneObject().Child(0).GetComponent<engine::ui::Image>()->GetColor().a;
    };
    EXPECT_EQ(iconAlpha(shown[0]), 1.0f);
    EXPECT_EQ(iconAlpha(shown[1]), 0.0f);
    // About 0.3 seconds in, the climb from y 40 to 40 + RISE is over.
    Step(static_cast<int>(0.3f / FRAME));
    // Risen, and now shaking about that point by at most the shake's strength.
    const Vector2 risen = shown[0].object->GetRectTransform().AnchoredPosition();
    EXPECT_NEAR(risen.x, 100.0f, 5.0f);
    EXPECT_NEAR(risen.y, 40.0f + TipManager::RISE, 5.0f);
}

TEST_F(TipManagerTest, ANumberStillRisingIsNeverTakenForTheNextOne) {
    // Both numbers land in the first frames, while the first is still near scale zero.
    Unit& enemy = MakeUnit("Enemy");
    // A tip just started has a scale close to zero, much like a finished one. If it were picked
    // again by scale, the 8 would overwrite the 5 and one tip would be left.
    Hit(enemy, 5);
    Step();
    Hit(enemy, 8);
    const std::vector<Shown> shown = ShownAfterAFrame();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "5");
    EXPECT_EQ(shown[1].text, "8");
    Step(static_cast<int>(TIP_SECONDS / FRAME) + 2);
    Hit(enemy, 3);
    const std::vector<Shown> reused = ShownAfterAFrame();
    ASSERT_EQ(reused.size(), 1u);
    EXPECT_EQ(reused[0].object, shown[0].object) << "a finished tip is taken again";
}

TEST_F(TipManagerTest, TheLiveLimitSkipsNewTipsAndEveryEndingReleasesItsCount) {
    Unit& enemy = MakeUnit("Enemy");
    // Runs MAX_LIVE_TIPS + 1 times: a tip is still accepted when the count equals the limit and
    // refused once it is above it. The hit for 0 damage counts like the others.
    for (int i = 0; i <= TipManager::MAX_LIVE_TIPS; ++i)
        Hit(enemy, i);
    EXPECT_EQ(tips->LiveTips(), TipManager::MAX_LIVE_TIPS + 1);
    // A hit, two kinds of ShowTip and a stat gain are tried, so the limit has to hold for each of
    // these ways in.
    Hit(enemy, 500);
    tips->ShowTip(TipKind::Health, 3, {}, nullptr);
    tips->ShowTip(TipKind::LevelUp, 0, {}, nullptr);
    tips->OnStatGained(*local, "stat_luck", 2);
    EXPECT_EQ(tips->LiveTips(), TipManager::MAX_LIVE_TIPS + 1) << "nothing new beyond the limit";
    Step(static_cast<int>(TIP_SECONDS / FRAME) + 2);
    EXPECT_EQ(tips->LiveTips(), 0) << "the running ones finished and freed their counts";
    // Tips whose objects go (the scene unloading) release their counts too, exactly once.
    Hit(enemy, 1);
    // Two numbers and one banner make 3. The second LevelUp call must give back the count of the
    // first, or the total would be 4.
    Hit(enemy, 2);
    tips->ShowTip(TipKind::LevelUp, 0, {}, nullptr);
    tips->ShowTip(TipKind::LevelUp, 0, {}, nullptr);
    EXPECT_EQ(tips->LiveTips(), 3) << "a banner shown again restarts, its first run ending";
    Step();
    // Walking by index reaches every child only while Destroy leaves them in place until frames
    // advance; the steps after the loop let the removal happen.
    for (size_t i = 0; i < tips->GetSceneObject().ChildCount(); ++i)
        engine::Destroy(tips->GetSceneObject().Child(i));
    Step(3);
    EXPECT_EQ(tips->LiveTips(), 0);
}

// Zero is treated like a loss, red and with the negative sound, but has no sign; a gain gets a
// plus. The tip sinks from y 200 to 200 - RISE, where damage numbers climb.
TEST_F(TipManagerTest, TheHarvestSinksInItsColourWithItsSound) {
    struct Case {
        int value;
        std::string text;
        engine::Color color;
        const char* sound;
    };
    for (const Case& c : {Case{0, "0", TipManager::RED, TipViews::NEGATIVE_SOUND},
                          Case{-4, "-4", TipManager::RED, TipViews::NEGATIVE_SOUND},
                          Case{15, "+15", TipManager::GREEN, TipViews::POSITIVE_SOUND}}) {
        SCOPED_TRACE(c.value);
        tips->ShowTip(TipKind::Harvest, c.value, {10.0f, 200.0f}, nullptr);
        // Checked before a frame runs, so the sound has to be requested within ShowTip itself.
        EXPECT_EQ(LastSound(), c.sound);
        const std::vector<Shown> shown = ShownAfterAFrame();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, c.text);
        EXPECT_EQ(shown[0].color, c.color);
        Step(static_cast<int>(0.3f / FRAME));
        EXPECT_NEAR(shown[0].object->GetRectTransform().AnchoredPosition().y, 200.0f - TipManager::RISE, 4.0f);
        Step(static_cast<int>(TIP_SECONDS / FRAME));
        EXPECT_EQ(tips->LiveTips(), 0);
        // A reused object left at alpha zero would stay invisible on its next run even with the
        // right scale.
        EXPECT_EQ(shown[0].object->GetSceneObject().GetComponent<engine::ui::CanvasGroup>()->Alpha(), 1.0f)
            << "faded out, then whole again for the next";
    }
}

// Guards against a doubled sign: -3 must read "-3", not "+-3" or "--3".
TEST_F(TipManagerTest, HealthShowsItsChangeWithOneSign) {
    for (auto [value, text, color] : {std::tuple{4, "+4", TipManager::GREEN}, std::tuple{-3, "-3", TipManager::RED}}) {
        SCOPED_TRACE(value);
        tips->ShowTip(TipKind::Health, value, {}, nullptr);
        const std::vector<Shown> shown = ShownAfterAFrame();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, text);
        EXPECT_EQ(shown[0].color, color);
        Step(static_cast<int>(TIP_SECONDS / FRAME) + 2);
    }
    // Damage numbers come through OnUnitTookDamage, so ShowTip with this kind has no effect.
    tips->ShowTip(TipKind::Damage, 5, {}, nullptr);
    EXPECT_TRUE(ShownAfterAFrame().empty()) << "kinds other than harvest, level-up and health show nothing";
}

// Raises the event instead of calling the manager, so its subscription is tested too. A loss on
// the local player and a gain on a bot must leave neither a tip nor a count.
TEST_F(TipManagerTest, ALocalStatGainShowsItsIconAfterTheDelayAndNothingElseDoes) {
    GameEvents::RaiseStatChanged(*local, "stat_luck", -2);
    GameEvents::RaiseStatChanged(AddBot(), "stat_luck", 3);
    EXPECT_TRUE(ShownAfterAFrame().empty());
    EXPECT_EQ(tips->LiveTips(), 0);
    // Taken after the two ignored changes, so the difference below belongs to the gain alone. Its
    // sound comes at once, ahead of the delayed text.
    const size_t sounds = audio->RequestCount();
    GameEvents::RaiseStatChanged(*local, "stat_luck", 3);
    EXPECT_EQ(audio->RequestCount(), sounds + 1);
    EXPECT_EQ(LastSound(), TipViews::POSITIVE_SOUND);
    // 0.55 seconds plus the frame inside ShownAfterAFrame must still fall within the delay; the
    // next six frames must carry the tip past it.
    Step(static_cast<int>(0.55f / FRAME));
    EXPECT_TRUE(ShownAfterAFrame().empty()) << "still waiting";
    Step(5);
    const std::vector<Shown> shown = ShownAfterAFrame();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "+3");
    const auto* icon = shown[0].object->GetSceneObject().Child(0).GetComponent<engine::ui::Image>();
    EXPECT_EQ(icon->GetSprite(), tips->StatSprite("stat_luck"));
    ASSERT_EQ(tips->StatIcons.size(), PlayerRunData::PRIMARY_STATS.size());
    // The fixed index pins the order of the icons, not just their number.
    EXPECT_EQ(tips->StatIcons[3].Name, "stat_luck");
}

}  // namespace

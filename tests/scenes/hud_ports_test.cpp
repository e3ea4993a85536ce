/*
 * Checks the HUD of a run from both sides: the ports through which other code reaches it, and the
 * texts, alphas and positions it shows. Most tests load the run, change the player's run data or
 * the stick input, and read the widgets straight afterwards. The port test also unloads the scene
 * to see that the ports are released. The aim stick tests combine a flag in the shared AppState
 * with the joystick of the loaded scene.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

#include "combat/weapons/weapon_base.h"
#include "core/framework/aim_joystick_port.h"
#include "core/framework/app_state.h"
#include "core/framework/port.h"
#include "core/players/first_player_controller.h"
#include "core/players/player_hud_port.h"
#include "core/players/player_references.h"
#include "core/run/game_manager.h"
#include "core/run/main_service.h"
#include "core/run/match_info_port.h"
#include "core/run/player_run_data.h"
#include "core/run/ui_joystick.h"
#include "core/run/ui_match_infor.h"
#include "core/units/floating_text_port.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/io/localizer.h"
#include "engine/io/resources.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "scenes/game_level/game_level_scene.h"
#include "tests/support/run_scene_fixture.h"
#include "ui/hud/damage_vignette.h"
#include "ui/hud/ui_player_bank.h"
#include "ui/hud/wave_banner.h"
#include "ui/tips/tip_manager.h"

namespace {

/// The run scene built through the scene registry, as the game loads it.
class HudPortsTest : public test::RunSceneTest {
protected:
    static bool AllInstalled() {
        return Port<PlayerHudPort>::IsInstalled() && Port<FloatingTextPort>::IsInstalled() &&
               Port<AimJoystickPort>::IsInstalled() && Port<MatchInfoPort>::IsInstalled();
    }
    // Not the opposite of AllInstalled: with only some of the ports installed both return false,
    // so a port left behind is caught.
    static bool NoneInstalled() {
        return !Port<PlayerHudPort>::IsInstalled() && !Port<FloatingTextPort>::IsInstalled() &&
               !Port<AimJoystickPort>::IsInstalled() && !Port<MatchInfoPort>::IsInstalled();
    }

    template <class T>
    static T* Find() {
        return engine::SceneManager::Get().FindObjectOfType<T>(true);
    }

    static FirstPlayerController& Player() {
        return *GameManager::Instance()->LocalPlayerReferences->FirstPlayer.Get();
    }
};

TEST_F(HudPortsTest, TheRunSceneInstallsItsHudTipsAndAimStickAndTheyLeaveWithIt) {
    // Checked before loading, so that the ports found later must come from the run scene.
    EXPECT_TRUE(NoneInstalled());
    LoadRun();
    ASSERT_TRUE(AllInstalled());
    // A port hands out its interface; casting back to the concrete class lets its address be
    // compared with the object found in the scene.
    EXPECT_EQ(dynamic_cast<UIPlayerBank*>(&Port<PlayerHudPort>::Get()), Find<UIPlayerBank>());
    EXPECT_EQ(dynamic_cast<TipManager*>(&Port<FloatingTextPort>::Get()), Find<TipManager>());
    EXPECT_EQ(dynamic_cast<WaveBanner*>(&Port<MatchInfoPort>::Get()), Find<WaveBanner>());
    // Here the joystick is cast to its port base instead, so that both sides are pointers to the
    // same type.
    EXPECT_EQ(&Port<AimJoystickPort>::Get(),
              static_cast<AimJoystickPort*>(MainService::Instance()->UIRotationJoystick.Get()));
    engine.Scenes().UnloadAll();
    // Destruction is queued, so the queue is emptied before the ports are checked.
    engine.GetLifecycle().FlushDestroys();
    EXPECT_TRUE(NoneInstalled());
}

TEST_F(HudPortsTest, TheHudShowsThePlayersHealthAndTheVignetteFromTheFirstWave) {
    LoadRun();
    const FirstPlayerController& player = Player();
    // Rules out a pass on an empty "0/0" health text.
    ASSERT_GT(player.MaxStats.health, 0);
    UIPlayerBank* bank = Find<UIPlayerBank>();
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(bank->HealthValue->GetText(), fmt::format("{0}/{1}", player.CurrentStats.health, player.MaxStats.health));
    // The multiplier is read from the image's material, and at full health it must sit at its
    // maximum.
    EXPECT_FLOAT_EQ(bank->DamageVignette->Vignette->GetMaterialFloat(engine::ui::Image::MULTIPLIER),
                    DamageVignette::MAX_MULTIPLIER)
        << "full health keeps the most of the screen clear";
}

TEST_F(HudPortsTest, TheHudShowsTheWaveNumberAndItsSecondsLeft) {
    // Set before loading, because the expected "Wave 1" is the English text.
    engine::Localizer::SetLanguage("en");
    LoadRun();
    WaveBanner* banner = Find<WaveBanner>();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->GameRound->GetText(), "Wave 1");
    // Compared with the live value rather than a fixed number, so a change of wave length does not
    // break the test.
    EXPECT_EQ(banner->CountDownTime->GetText(), std::to_string(UIMatchInfor::GameTimeLeft));
    EXPECT_EQ(banner->PassLevel->GetText(), "");
}

TEST_F(HudPortsTest, TheBankCounterShowsTheLocalBankAndHidesAtZero) {
    LoadRun();
    UIPlayerBank* bank = Find<UIPlayerBank>();
    ASSERT_NE(bank, nullptr);
    engine::ui::CanvasGroup& counter = *bank->BonusGoldCanvas.Get();
    EXPECT_FLOAT_EQ(counter.Alpha(), 0.0f) << "nothing banked at the start";
    PlayerRunData& local = *PlayerRunData::GetLocal();
    // Label and alpha are read without a step in between, so the counter has to update within the
    // call itself.
    local.AddBankedMaterials(3);
    EXPECT_EQ(bank->BonusGoldLabel->GetText(), "3");
    EXPECT_FLOAT_EQ(counter.Alpha(), 1.0f);
    local.TakeBankedMaterials(3);
    // Taking all 3 writes "0" as well as hiding the counter, so no old number is left when it
    // shows again.
    EXPECT_EQ(bank->BonusGoldLabel->GetText(), "0");
    EXPECT_FLOAT_EQ(counter.Alpha(), 0.0f);
}

TEST_F(HudPortsTest, TheHudShowsTheLevelAndMaterialsAndKeepsTheTintClearAndTheLiveSliderAway) {
    LoadRun();
    UIPlayerBank* bank = Find<UIPlayerBank>();
    WaveBanner* banner = Find<WaveBanner>();
    ASSERT_NE(bank, nullptr);
    ASSERT_NE(banner, nullptr);
    PlayerRunData& local = *PlayerRunData::GetLocal();
    EXPECT_EQ(bank->LevelText->GetText(), fmt::format("LV.{0}", local.Level));
    local.AddMaterials(4);
    // The total is compared rather than the 4 added, so materials owned at the start do no harm.
    EXPECT_EQ(bank->MaterialsValue->GetText(), std::to_string(local.Materials));
    EXPECT_FLOAT_EQ(banner->Backround->GetColor().a, 0.0f) << "a running wave is not tinted";
    EXPECT_FALSE(banner->LevelSlider->GetSceneObject().IsActiveInHierarchy()) << "a Single run has no Live levels";
    // The HUD's world position is projected back to the screen and must land below the materials
    // counter: the same x as its centre, and a y smaller by ASSETS_DROP_PIXELS. Half a pixel is
    // allowed for rounding.
    const engine::Vector2 assets = bank->GetAssetsWorldPos();
    const engine::Camera& camera = *GameManager::Instance()->MainRenderCamera.Get();
    const engine::Vector2 screen = camera.WorldToScreenPoint(assets);
    const engine::Rect counter = bank->MaterialsValue->GetRectTransform().ScreenRect();
    EXPECT_NEAR(screen.x, counter.Center().x, 0.5f);
    EXPECT_NEAR(screen.y, counter.Center().y - UIPlayerBank::ASSETS_DROP_PIXELS, 0.5f);
}

TEST_F(HudPortsTest, TheAimStickIsActiveOnlyWhenInUseAndPushed) {
    AppState& app = AppState::Instance();
    // The flag is switched on before a run exists, which shows that the flag alone is not enough.
    app.UseAimJoystick = true;
    EXPECT_FALSE(app.IsAimJoystickActive()) << "no run scene, no aim stick";
    LoadRun();
    PlayerUIInput::UIJoystick& aim = *MainService::Instance()->UIRotationJoystick.Get();
    struct Case {
        bool inUse;
        engine::Vector2 push;
        bool active;
    };
    // The stick counts as active only if it is both in use and pushed. The last push, (0.2, -0.4),
    // is partial and has a negative part, so neither full travel nor a positive direction is
    // needed.
    for (const Case& c : {Case{false, {0.0f, 0.0f}, false}, Case{false, {1.0f, 0.0f}, false},
                          Case{true, {0.0f, 0.0f}, false}, Case{true, {0.2f, -0.4f}, true}}) {
        SCOPED_TRACE(fmt::format("in use {}, pushed ({}, {})", c.inUse, c.push.x, c.push.y));
        app.UseAimJoystick = c.inUse;
        aim.MoveInput = c.push;
        EXPECT_EQ(app.IsAimJoystickActive(), c.active);
    }
}

TEST_F(HudPortsTest, APushedAimStickTurnsTheWeaponsItsWay) {
    AppState::Instance().UseAimJoystick = true;
    LoadRun();
    // Straight up is 90 degrees, and a push of half strength must give the same angle as a full
    // one, since only the direction counts.
    MainService::Instance()->UIRotationJoystick->MoveInput = {0.0f, 0.5f};
    Step(5);
    ASSERT_FALSE(Player().CurrentWeapons().empty());
    const WeaponBase* weapon = Player().CurrentWeapons().front().Get();
    ASSERT_NE(weapon, nullptr);
    // Five frames must be enough for the first weapon to turn to within one degree.
    EXPECT_NEAR(weapon->GetTransform().LocalRotation(), 90.0f, 1.0f);
}

}  // namespace

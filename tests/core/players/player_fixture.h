#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "combat/effects/effect.h"
#include "combat/hit/hurt_box.h"
#include "core/audio/audio_manager.h"
#include "core/content/unit_stats.h"
#include "core/framework/game_layers.h"
#include "core/framework/update_manager.h"
#include "core/players/first_player_controller.h"
#include "core/run/game_manager.h"
#include "core/run/main_service.h"
#include "core/run/player_run_data.h"
#include "core/run/ui_joystick.h"
#include "engine/core/templates.h"
#include "engine/io/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/game_level/combat_templates.h"
#include "scenes/game_level/player_template.h"
#include "tests/core/run/run_fixture.h"
#include "tests/support/scripted_random.h"
#include "ui/hud/damage_vignette.h"
#include "ui/hud/ui_player_bank.h"
#include "ui/hud/ui_progress_bar.h"

namespace test {

/// The local player built from its template in a playing match, with a dispatcher, a move stick, the HUD's
/// health panel and the sound queue. Every chance roll fails unless a test scripts `random->fractions`; the run
/// data is the local participant's.
class PlayerTest : public RunTest {
protected:
    PlayerTest() {
        engine::Resources::SetRoot(MARROWVALE_DATA_DIR);
        auto scripted = std::make_unique<ScriptedRandom>();
        scripted->fallback = 1.0f;
        random = scripted.get();
        engine.SetRandom(std::move(scripted));
        GameLayers::Setup();
        CombatTemplates::Register(engine.Templates());
        PlayerTemplate::Register(engine.Templates());
        Create("UpdateManager").AddComponent<UpdateManager>();
        audio = &Create("AudioManager").AddComponent<AudioManager>();
        engine::SceneObject& service = Create("MainService");
        joystick = &service.CreateChild("MoveJoystick").AddComponent<PlayerUIInput::UIJoystick>();
        service.AddComponent<MainService>().UIMoveJoystick = *joystick;
        BuildBank();
        GameManager::SetMatchState(MatchState::Playing);
        engine::SceneObject* object = engine::Instantiate(PlayerTemplate::PATH);
        player = object->GetComponent<FirstPlayerController>();
        player->Info = manager->players.front();
        player->Stats = std::make_shared<UnitStats>();
        player->Stats->Speed = SPEED;
        Step();
    }

    static constexpr int SPEED = 300;

    /// A wave starts with this maximum health (and full health).
    void StartWave(int maxHealth = 100) {
        local->SetInt("stat_max_hp", maxHealth);
        player->Init();
    }

    /// A plain hit: no hit box, no armour.
    DamageResult Hit(int damage, bool dodgeable = true) {
        return player->TakeDamage(damage, nullptr, dodgeable, false, {}, 1.0f, false);
    }

    void AddEntry(std::string_view listKey, std::shared_ptr<Effect> effect) {
        local->GetContainer<EffectList>(listKey)->push_back(std::move(effect));
    }

    /// Steps whole frames until `seconds` of game time have passed.
    void Advance(float seconds, float frame = FRAME) { Step(static_cast<int>(std::lround(seconds / frame)), frame); }

    bool HurtBoxOn() const { return !player->GetHurtBox()->ColliderIsDisable(); }

    /// The life bar over the player, as its template hangs it.
    UIProgressBar* LifeBar() const { return player->GetSceneObject().GetComponentInChildren<UIProgressBar>(true); }

    FirstPlayerController* player = nullptr;
    ScriptedRandom* random = nullptr;
    AudioManager* audio = nullptr;
    PlayerUIInput::UIJoystick* joystick = nullptr;
    engine::ui::Image* healthSlider = nullptr;
    engine::ui::Text* healthValue = nullptr;
    engine::ui::Image* vignetteImage = nullptr;

private:
    void BuildBank() {
        engine::SceneObject& bankObject = Create("UIPlayerBank");
        auto& bank = bankObject.AddComponent<UIPlayerBank>();
        healthSlider = &bankObject.CreateChild("HealthSlider").AddComponent<engine::ui::Image>();
        healthValue = &bankObject.CreateChild("HealthValue").AddComponent<engine::ui::Text>();
        engine::SceneObject& vignetteObject = bankObject.CreateChild("DamageVignette");
        vignetteImage = &vignetteObject.AddComponent<engine::ui::Image>();
        auto& vignette = vignetteObject.AddComponent<DamageVignette>();
        vignette.Vignette = *vignetteImage;
        bank.HealthSlider = *healthSlider;
        bank.HealthValue = *healthValue;
        bank.DamageVignette = vignette;
    }
};

}  // namespace test

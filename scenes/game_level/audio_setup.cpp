/*
 * Sets up sound in three separate steps: a source template, the clips and sources of the
 * AudioManager, and the interface sounds with the listener. One constant ties the first two
 * together, as Dress hands the manager the same key that RegisterTemplates registers under.
 */
#include "scenes/game_level/audio_setup.h"

#include "core/audio/audio_manager.h"
#include "core/audio/ui_sfx.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/templates.h"

void AudioSetup::RegisterTemplates(engine::TemplateRegistry& templates) {
    templates.Register(SOUND_SOURCE_TEMPLATE, [](engine::SceneObject& root) {
        root.AddComponent<engine::AudioSource>().setSpatialBlend(1.0f);
    });
}

void AudioSetup::Dress(AudioManager& manager) {
    manager.crit_sounds = {"Sounds/Hits/Crit1", "Sounds/Hits/Crit2", "Sounds/Hits/Crit3"};
    manager.hurt_sounds = {"Sounds/Hits/Hurt1", "Sounds/Hits/Hurt2", "Sounds/Hits/Hurt3"};
    manager.player_hurt_sounds = {"Sounds/Hits/PlayerHurt1", "Sounds/Hits/PlayerHurt2", "Sounds/Hits/PlayerHurt3"};
    manager.burn_sounds = {"Sounds/Hits/Burn1", "Sounds/Hits/Burn2", "Sounds/Hits/Burn3"};
    manager.dodge_sounds = {"Sounds/Hits/Dodge1", "Sounds/Hits/Dodge2", "Sounds/Hits/Dodge3"};
    manager.BuySound = "Sounds/UI/Buy";
    manager.SourceTemplate = SOUND_SOURCE_TEMPLATE;
    // This source lives on a child object of its own, apart from the sources described by the
    // template.
    manager.audioSource = manager.GetSceneObject().CreateChild("OneShotSource").AddComponent<engine::AudioSource>();
}

void AudioSetup::BuildHearing(engine::Scene& scene, engine::SceneObject& camera) {
    engine::SceneObject& object = scene.CreateObject("UISFX");
    UISFX& sfx = object.AddComponent<UISFX>();
    // The source sits beside the UISFX on one object and keeps its default blend, unlike the
    // template's.
    sfx.audioSource = object.AddComponent<engine::AudioSource>();
    sfx.click = "Sounds/UI/Click";
    sfx.close = "Sounds/UI/Close";
    camera.AddComponent<engine::AudioListener>();
}

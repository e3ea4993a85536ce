/*
 * Hooks a button's click event in Start and unhooks it in OnDestroy, playing the chosen interface
 * sound on each click in between.
 */
#include "core/audio/button_click_sound.h"

#include "core/audio/ui_sfx.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"

void ButtonClickSound::Start() {
    if (!button) button = GetSceneObject().GetComponent<engine::ui::Button>();
    engine::ui::Button* target = button.Get();
    if (target == nullptr) {
        engine::Log::Warning("{}: no button to give a click sound", Name());
        return;
    }
    m_listener = target->onClick.Add(*this, &ButtonClickSound::OnClick);
    // Kept apart from the public button field, so OnDestroy unhooks the button really listened to
    // even if that field has changed.
    m_listened = *target;
}

void ButtonClickSound::OnDestroy() {
    if (engine::ui::Button* target = m_listened.Get()) target->onClick.Remove(m_listener);
}

void ButtonClickSound::OnClick() {
    if (UISFX* sfx = UISFX::Instance()) sfx->PlayrAudio(iSFXType);
}

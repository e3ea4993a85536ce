/*
 * Brings the saved settings into effect when the component starts and writes later changes back to
 * the save record. Start goes through the same update methods as a change does, so loading the
 * settings also saves them. Without a SaveManager a change still applies to the running app but is
 * not stored.
 */
#include "core/framework/current_settings.h"

#include "core/framework/save_manager.h"
#include "core/framework/scene_instance.h"
#include "engine/core/log.h"
#include "engine/io/localizer.h"
#include "engine/io/system_language.h"

engine::Ref<CurrentSettings> CurrentSettings::s_instance;

namespace {

SaveManager* Saves() {
    SaveManager* saves = SaveManager::Instance();
    if (!saves) engine::Log::Error("settings: there is no SaveManager; the change is not kept");
    return saves;
}

}  // namespace

void CurrentSettings::Awake() {
    KeepFirstInstance(s_instance, *this);
}

void CurrentSettings::Start() {
    UpdateSave();
    InitLanguage();
}

void CurrentSettings::UpdateSave() {
    SaveManager* saves = Saves();
    if (!saves) return;
    UpdateShowFrameRate(saves->state.ShowFrameRate);
    UpdateShowPing(saves->state.ShowPing);
}

void CurrentSettings::UpdateShowPing(bool show) {
    ShowPing = show;
    if (SaveManager* saves = Saves()) {
        saves->state.ShowPing = show;
        saves->Save();
    }
}

void CurrentSettings::UpdateShowFrameRate(bool show) {
    ShowFrameRate = show;
    if (SaveManager* saves = Saves()) {
        saves->state.ShowFrameRate = show;
        saves->Save();
    }
}

void CurrentSettings::UpdateLanguage(std::string_view code) {
    engine::Localizer::SetLanguage(code);
    if (SaveManager* saves = Saves()) {
        // The copy is made before the assignment, which matters because InitLanguage passes a view
        // of this very field.
        saves->state.Language = std::string(code);
        saves->Save();
    }
}

void CurrentSettings::InitLanguage() {
    const SaveManager* saves = SaveManager::Instance();
    if (saves && saves->state.Language) {
        UpdateLanguage(*saves->state.Language);
    } else {
        // UpdateLanguage also stores this choice, so later starts find a saved language and no
        // longer ask the system.
        UpdateLanguage(engine::SystemLanguage().IsChinese() ? "zh-CN" : "en");
    }
}

const std::string& CurrentSettings::GetCurLanguage() const {
    return engine::Localizer::GetLanguage();
}

/*
 * Links the language drop-down to CurrentSettings: Init reads the language into the control, and a
 * change of option writes the code back and then tells listeners.
 */
#include "ui/menus/menu_settings.h"

#include "core/framework/current_settings.h"
#include "core/framework/game_events.h"
#include "core/framework/startup_settings.h"
#include "engine/core/log.h"
#include "engine/ui/dropdown.h"

namespace {

CurrentSettings* Settings() {
    CurrentSettings* settings = CurrentSettings::Instance();
    if (!settings) engine::Log::Error("MenuSettings: there is no CurrentSettings; the language stays as it is");
    return settings;
}

}  // namespace

void MenuSettings::Init() {
    engine::ui::Dropdown* dropdown = languageSettings.Get();
    const CurrentSettings* settings = Settings();
    if (!dropdown || !settings) return;
    // Set without notifying, so that merely showing the current language does not count as the
    // player choosing one.
    dropdown->SetValueWithoutNotify(settings->GetCurLanguage() == CHINESE ? 0 : 1);
}

void MenuSettings::DropdownChangeValue(int option) {
    const char* code = option == 0 ? CHINESE : option == 1 ? ENGLISH : nullptr;
    if (!code) {
        engine::Log::Warning("MenuSettings: no language at option {}", option);
    } else if (CurrentSettings* settings = Settings()) {
        settings->UpdateLanguage(code);
    }
    // Raised after the update call, so listeners that read the language again do so once the new
    // code has been passed on.
    GameEvents::RaiseLanguageChanged();
}

void MenuSettings::AgreementURL() {
    StartupSettings::Instance().OpenAgreementPage();
}

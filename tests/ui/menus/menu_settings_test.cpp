/*
 * Opens the settings panel inside the real menu scene and follows a language choice from the
 * drop-down to the localizer, the saved state and the language event, which makes the open texts
 * change. OpenSettings has to come first in each test, because the other helpers find the panel's
 * widgets by name in the loaded scene. The agreement link goes to a recording launcher, so no
 * browser opens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/framework/current_settings.h"
#include "core/framework/game_events.h"
#include "core/framework/save_manager.h"
#include "core/framework/startup_settings.h"
#include "engine/core/scene_object.h"
#include "engine/io/localizer.h"
#include "engine/io/open_url.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "tests/ui/menus/menu_fixture.h"
#include "ui/menus/menu_settings.h"

namespace {

/// The menu with start-up's settings owners kept beside it, a browser that only records, and a count of the
/// language events.
class MenuSettingsTest : public test::MenuTest {
protected:
    MenuSettingsTest() {
        // The owners sit in the kept scene so that loading the menu does not destroy them.
        engine::SceneObject& kept = engine.Scenes().KeptScene().CreateObject("SettingsOwners");
        kept.AddComponent<SaveManager>();
        settings = &kept.AddComponent<CurrentSettings>();
        engine::SetURLLauncher([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        GameEvents::OnLanguageChanged.Add([this] { ++languageEvents; });
        StartupSettings::Instance().UseBundledDefaults();
    }
    // The launcher is process-wide and its lambda captures this fixture, so it must be cleared
    // before the fixture is gone.
    ~MenuSettingsTest() override { engine::SetURLLauncher({}); }

    /// The menu in `language`, with its settings panel open.
    MenuSettings& OpenSettings(const char* language) {
        OpenMenu();
        // Set before the panel opens, so the drop-down has to pick the language up itself. Neither
        // this call nor the opening raises a language event: the tests below count 1 after a
        // single change.
        settings->UpdateLanguage(language);
        Press("Settings");
        Step();
        MenuSettings* panel = engine.Scenes().FindObjectOfType<MenuSettings>();
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
    static engine::ui::Dropdown& Language() { return *Find("Language")->GetComponent<engine::ui::Dropdown>(); }

    static std::string Caption(const char* button) {
        return Find(button)->GetComponentInChildren<engine::ui::Text>()->GetText();
    }

    CurrentSettings* settings = nullptr;
    std::vector<std::string> opened;
    int languageEvents = 0;
};

TEST_F(MenuSettingsTest, TheDropDownShowsTheStoredLanguage) {
    for (const auto& [language, option] : {std::pair{"zh-CN", 0}, std::pair{"en", 1}}) {
        OpenSettings(language);
        EXPECT_EQ(Language().Value(), option) << language;
        // The option names stay the same in both languages, each written in its own.
        EXPECT_EQ(Language().Options(), (std::vector<std::string>{"中文", "English"}));
    }
}

TEST_F(MenuSettingsTest, EachOptionSwitchesAndStoresTheLanguageAndTellsTheOpenTexts) {
    OpenSettings("en");
    Language().SetValue(0);
    EXPECT_EQ(engine::Localizer::GetLanguage(), "zh-CN");
    EXPECT_EQ(SaveManager::Instance()->state.Language, "zh-CN");
    EXPECT_EQ(languageEvents, 1);
    Language().SetValue(1);
    EXPECT_EQ(engine::Localizer::GetLanguage(), "en");
    EXPECT_EQ(SaveManager::Instance()->state.Language, "en");
    EXPECT_EQ(languageEvents, 2);
}

TEST_F(MenuSettingsTest, TheOpenMenuAndPanelSpeakTheNewLanguageAtOnce) {
    OpenSettings("en");
    ASSERT_EQ(Caption("Agreement"), "User agreement");
    // No step follows: the captions must change within this call. "Agreement" belongs to the panel
    // and "Exit" to the menu behind it, so both are covered.
    Language().SetValue(0);
    EXPECT_EQ(Caption("Agreement"), "用户协议");
    EXPECT_EQ(Caption("Exit"), "退出游戏");
    EXPECT_EQ(Language().Value(), 0);
}

TEST_F(MenuSettingsTest, AnOptionWithoutALanguageKeepsItButStillTellsTheTexts) {
    MenuSettings& panel = OpenSettings("zh-CN");
    // The drop-down offers only 0 and 1, so the handler is called directly with an index that has
    // no language.
    panel.DropdownChangeValue(2);
    EXPECT_EQ(engine::Localizer::GetLanguage(), "zh-CN");
    EXPECT_EQ(languageEvents, 1);
}

TEST_F(MenuSettingsTest, TheAgreementLinkOpensTheConfiguredPage) {
    OpenSettings("en");
    Press("Agreement");
    EXPECT_EQ(opened, std::vector<std::string>{StartupSettings::Instance().AgreementUrl});
}

}  // namespace

#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {
class Dropdown;
}

/// The main menu's settings panel: the language choice and the link to the user agreement.
class MenuSettings final : public engine::Component {
public:
    /// The drop-down's options, each language named in itself, and their codes.
    static constexpr const char* CHINESE_OPTION = "中文";
    static constexpr const char* ENGLISH_OPTION = "English";
    static constexpr const char* CHINESE = "zh-CN";
    static constexpr const char* ENGLISH = "en";

    void Start() override { Init(); }

    /// The drop-down shows the current language: Chinese for "zh-CN", English for anything else.
    void Init();
    /// Option 0 switches to Chinese, 1 to English, any other to nothing; open texts are told in every case.
    void DropdownChangeValue(int option);
    /// Opens the user agreement page in the system browser.
    void AgreementURL();

    engine::Ref<engine::ui::Dropdown> languageSettings;
};

#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"

/// Applies the settings of the record (ping and frame-rate displays, language) and changes them, saving each
/// change at once. Lives for the process.
class CurrentSettings final : public engine::Component {
public:
    static CurrentSettings* Instance() { return s_instance.Get(); }

    void Awake() override;
    void Start() override;

    void UpdateSave();
    void UpdateShowPing(bool show);
    void UpdateShowFrameRate(bool show);
    void UpdateLanguage(std::string_view code);
    /// The stored language, else "zh-CN" on a Chinese system, else "en".
    void InitLanguage();
    const std::string& GetCurLanguage() const;

    bool ShowPing = false;
    bool ShowFrameRate = true;

private:
    static engine::Ref<CurrentSettings> s_instance;
};

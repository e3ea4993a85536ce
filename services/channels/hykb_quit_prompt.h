#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/routine.h"

/// Where the Hykb anti-addiction check ends the game, on the main thread: each frame it takes what the SDK's
/// listener queued, and the first failure that ends the game shows the SDK's message in a dialog over every
/// scene. Its OK button quits, and the quit comes by itself after `QUIT_DELAY_SECONDS` real seconds. Lives on a
/// kept object of its own for the whole process, so the check is heard in every scene.
class HykbQuitPrompt final : public engine::Component {
public:
    static constexpr std::string_view NAME = "HykbQuitPrompt";
    static constexpr std::string_view OK_BUTTON = "HykbQuitOk";
    /// The dialog's template, and its text that shows the SDK's message.
    static constexpr std::string_view TEMPLATE = "prefabs/HykbQuitPrompt";
    static constexpr std::string_view MESSAGE = "Message";
    static constexpr float QUIT_DELAY_SECONDS = 5.0f;
    /// Over the game's pages, under the simulated ad panel.
    static constexpr int SORTING_ORDER = 29000;

    /// The prompt of the running engine, created in the kept scene when there is none yet.
    static HykbQuitPrompt& Ensure();

    void Update() override;

    /// Whether the dialog is up.
    bool IsShown() const { return m_shown; }

private:
    void Show(const std::string& message);
    void Quit();
    engine::Routine QuitLater();

    bool m_shown = false;
};

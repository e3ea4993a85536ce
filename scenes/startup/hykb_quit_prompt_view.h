#pragma once

namespace engine {
class TemplateRegistry;
}

/// The look of the Hykb anti-addiction prompt, a template the prompt builds when the check ends the game: its
/// own canvas over the game's pages, a dimmer that takes every touch, the title, the SDK's message ("Message"),
/// a notice and the OK button.
class HykbQuitPromptView final {
public:
    static void Register(engine::TemplateRegistry& templates);
};

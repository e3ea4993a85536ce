/*
 * Feeds hand-made SDL keyboard events to WindowRunner::IsFullscreenToggle and compares each answer
 * with a table, without opening a window.
 */
#include "engine/runner/window_runner.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

using engine::WindowRunner;

struct KeyCase {
    const char* name;
    Uint32 type;
    SDL_Scancode key;
    Uint16 modifiers;
    Uint8 repeat;
    bool toggles;
};

// The table sets each shortcut beside its near misses: the wrong modifier, a key missing, a
// release, and the repeats a held key sends, which would otherwise flip the mode back and forth.
const KeyCase KEYS[] = {
    {"F11", SDL_KEYDOWN, SDL_SCANCODE_F11, KMOD_NONE, 0, true},
    {"Alt+Enter", SDL_KEYDOWN, SDL_SCANCODE_RETURN, KMOD_LALT, 0, true},
    {"AltGr+Enter", SDL_KEYDOWN, SDL_SCANCODE_RETURN, KMOD_RALT, 0, true},
    {"Alt+Enter on the keypad", SDL_KEYDOWN, SDL_SCANCODE_KP_ENTER, KMOD_LALT, 0, true},
    {"Enter alone", SDL_KEYDOWN, SDL_SCANCODE_RETURN, KMOD_NONE, 0, false},
    {"Ctrl+Enter", SDL_KEYDOWN, SDL_SCANCODE_RETURN, KMOD_LCTRL, 0, false},
    {"Alt alone", SDL_KEYDOWN, SDL_SCANCODE_LALT, KMOD_LALT, 0, false},
    {"releasing F11", SDL_KEYUP, SDL_SCANCODE_F11, KMOD_NONE, 0, false},
    {"F11 held down and repeating", SDL_KEYDOWN, SDL_SCANCODE_F11, KMOD_NONE, 1, false},
};

TEST(WindowRunnerTest, F11AndAltEnterToggleFullScreenOncePerPress) {
    for (const KeyCase& c : KEYS) {
        // Zeroes the whole event first, so fields the table does not set hold no leftovers.
        SDL_Event event{};
        event.type = c.type;
        event.key.keysym.scancode = c.key;
        event.key.keysym.mod = c.modifiers;
        event.key.repeat = c.repeat;
        EXPECT_EQ(WindowRunner::IsFullscreenToggle(event), c.toggles) << c.name;
    }
}

}  // namespace

#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "engine/core/vector2.h"

union SDL_Event;

namespace engine {

class Letterbox;

/// The keys the game reads, by their place on a US keyboard (W is the key right of Tab on any layout).
enum class KeyCode {
    W,
    A,
    S,
    D,
    UP,
    DOWN,
    LEFT,
    RIGHT,
    SPACE,
    RETURN,
    ESCAPE,
    BACKSPACE,
    DELETE,
    HOME,
    END,
    SHIFT,
    COUNT
};

/// Keyboard and pointer state of the current frame. The mouse stands in for a touch: button 0 is the finger.
/// Escape is the back key. The runner starts each frame with `NewFrame` and feeds the window's events.
class Input final {
public:
    static bool GetKey(KeyCode key);
    /// Pressed during this frame.
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    /// Pointer position in pixels of the game's picture (1136 × 640 in a window of any size), origin top left;
    /// outside the picture while the pointer is on a letterbox bar.
    static Vector2 MousePosition();
    /// Wheel movement this frame in wheel steps: y positive away from the user, x positive to the right.
    static Vector2 MouseScrollDelta();
    /// The back key (Escape) went down this frame.
    static bool GetBackKeyDown() { return GetKeyDown(KeyCode::ESCAPE); }
    /// The text typed this frame, UTF-8, as the keyboard layout and input method made it.
    static const std::string& InputString();
    /// Every key press of this frame in order, the keyboard's repeats of a held key included: what text editing
    /// reads (`GetKeyDown` counts a held key once).
    static const std::vector<KeyCode>& KeyPresses();
    /// A focused text field asks for text input, each frame it is focused; the window runner shows the platform's
    /// input method only while someone asked during the last frame.
    static void WantTextInput();
    static bool TextInputWanted();

    /// Forgets this frame's presses and releases (held keys stay held), then applies the queued touches.
    static void NewFrame();
    /// A touch from a program standing in for a person (the autoplay bot): at the next `NewFrame`, as a device's
    /// events would, the pointer moves to `position` (as `MousePosition` counts) and button 0 goes down or up.
    /// Touches queued together apply in order, so a press and a release queued at once make one click.
    static void QueueTouch(Vector2 position, bool down);
    /// Text typed by a program standing in for a person, at the next `NewFrame`.
    static void QueueText(std::string text);
    static void SetKey(KeyCode key, bool down);
    static void SetMouseButton(int button, bool down);
    static void SetMousePosition(Vector2 position);
    /// Adds to this frame's wheel movement.
    static void AddMouseScroll(Vector2 delta);
    /// A key press of this frame that repeats a held key: it counts among `KeyPresses` only.
    static void RepeatKey(KeyCode key);
    static void AddText(const std::string& text);
    /// Translates a window event into the calls above, pointer positions through the `letterbox` the picture is
    /// shown in; other events are ignored.
    static void Feed(const SDL_Event& event, const Letterbox& letterbox);
    /// Releases everything (tests, focus loss).
    static void Reset();

private:
    static constexpr size_t KEYS = static_cast<size_t>(KeyCode::COUNT);
    static constexpr int BUTTONS = 3;

    struct Touch {
        Vector2 position;
        bool down = false;
    };
    struct State {
        std::bitset<KEYS> held, down, up;
        std::bitset<BUTTONS> buttonHeld, buttonDown, buttonUp;
        Vector2 mouse;
        Vector2 scroll;
        std::string text;
        std::vector<KeyCode> presses;
        std::vector<Touch> queued;
        std::string queuedText;
        bool textInputWanted = false;
    };
    static State& Current();
};

}  // namespace engine

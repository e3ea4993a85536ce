/*
 * Keeps one shared snapshot of keys, pointer and text that window events write and the game polls.
 * Held bits last until a release, while down and up bits mark changes and last for one frame.
 * `NewFrame` must run before the frame's events are fed, since it wipes those marks. Queued
 * touches and translated window events go through the same setters, so the game cannot tell them
 * apart.
 */
#include "engine/input/input.h"

#include <SDL.h>

#include <optional>

#include "engine/render/letterbox.h"

namespace engine {
namespace {

// By the key's place on the keyboard, not its letter, so WASD sits under the left hand on any layout.
std::optional<KeyCode> Translate(SDL_Scancode key) {
    switch (key) {
        case SDL_SCANCODE_W:
            return KeyCode::W;
        case SDL_SCANCODE_A:
            return KeyCode::A;
        case SDL_SCANCODE_S:
            return KeyCode::S;
        case SDL_SCANCODE_D:
            return KeyCode::D;
        case SDL_SCANCODE_UP:
            return KeyCode::UP;
        case SDL_SCANCODE_DOWN:
            return KeyCode::DOWN;
        case SDL_SCANCODE_LEFT:
            return KeyCode::LEFT;
        case SDL_SCANCODE_RIGHT:
            return KeyCode::RIGHT;
        case SDL_SCANCODE_SPACE:
            return KeyCode::SPACE;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return KeyCode::RETURN;
        case SDL_SCANCODE_ESCAPE:
        // Android's back button arrives as this scancode, so `GetBackKeyDown` sees it as Escape.
        case SDL_SCANCODE_AC_BACK:
            return KeyCode::ESCAPE;
        case SDL_SCANCODE_BACKSPACE:
            return KeyCode::BACKSPACE;
        case SDL_SCANCODE_DELETE:
            return KeyCode::DELETE;
        case SDL_SCANCODE_HOME:
            return KeyCode::HOME;
        case SDL_SCANCODE_END:
            return KeyCode::END;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT:
            return KeyCode::SHIFT;
        default:
            return std::nullopt;
    }
}

size_t Index(KeyCode key) {
    return static_cast<size_t>(key);
}

// The 3 must match `Input::BUTTONS`. The check has to come before a cast to size_t: -1 would
// become a huge index and `bitset::test` would throw.
bool ValidButton(int button) {
    return button >= 0 && button < 3;
}

}  // namespace

Input::State& Input::Current() {
    static State state;
    return state;
}

bool Input::GetKey(KeyCode key) {
    return Current().held.test(Index(key));
}
bool Input::GetKeyDown(KeyCode key) {
    return Current().down.test(Index(key));
}
bool Input::GetKeyUp(KeyCode key) {
    return Current().up.test(Index(key));
}

bool Input::GetMouseButton(int button) {
    return ValidButton(button) && Current().buttonHeld.test(static_cast<size_t>(button));
}
bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && Current().buttonDown.test(static_cast<size_t>(button));
}
bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && Current().buttonUp.test(static_cast<size_t>(button));
}
Vector2 Input::MousePosition() {
    return Current().mouse;
}
Vector2 Input::MouseScrollDelta() {
    return Current().scroll;
}
// The reference points into the shared state, so the text behind it changes with the next
// `NewFrame` or `Reset`; copy it to keep it.
const std::string& Input::InputString() {
    return Current().text;
}
const std::vector<KeyCode>& Input::KeyPresses() {
    return Current().presses;
}

void Input::WantTextInput() {
    Current().textInputWanted = true;
}
bool Input::TextInputWanted() {
    return Current().textInputWanted;
}

// Clears the marks before replaying touches, or a queued press would be wiped at once. It also
// drops the wish for text input, so `TextInputWanted` must be read before this call to learn about
// the last frame.
void Input::NewFrame() {
    State& state = Current();
    state.textInputWanted = false;
    state.down.reset();
    state.up.reset();
    state.buttonDown.reset();
    state.buttonUp.reset();
    state.scroll = Vector2::Zero();
    state.presses.clear();
    state.text = std::move(state.queuedText);
    // A moved-from string has no promised content, so it is emptied explicitly; otherwise old text
    // could be typed again.
    state.queuedText.clear();
    std::vector<Touch> touches;
    touches.swap(state.queued);
    for (const Touch& touch : touches) {
        SetMousePosition(touch.position);
        // A press and a release replayed together leave both the down and the up bit set while the
        // button reads as not held.
        SetMouseButton(0, touch.down);
    }
}

void Input::QueueTouch(Vector2 position, bool down) {
    Current().queued.push_back({position, down});
}

void Input::QueueText(std::string text) {
    Current().queuedText += text;
}

// Only a change of the held bit leaves a mark, so a release that arrives after `Reset` has cleared
// the key is ignored and sets no up bit.
void Input::SetKey(KeyCode key, bool down) {
    State& state = Current();
    size_t index = Index(key);
    if (state.held.test(index) == down) return;  // key repeat
    state.held.set(index, down);
    (down ? state.down : state.up).set(index);
    if (down) state.presses.push_back(key);
}

void Input::RepeatKey(KeyCode key) {
    Current().presses.push_back(key);
}

void Input::AddText(const std::string& text) {
    Current().text += text;
}

void Input::SetMouseButton(int button, bool down) {
    // Extra mouse buttons end here: SDL's button 4 arrives from `Feed` as 3.
    if (!ValidButton(button)) return;
    State& state = Current();
    auto index = static_cast<size_t>(button);
    if (state.buttonHeld.test(index) == down) return;
    state.buttonHeld.set(index, down);
    (down ? state.buttonDown : state.buttonUp).set(index);
}

void Input::SetMousePosition(Vector2 position) {
    Current().mouse = position;
}

void Input::AddMouseScroll(Vector2 delta) {
    Current().scroll += delta;
}

void Input::Feed(const SDL_Event& event, const Letterbox& letterbox) {
    auto pointAt = [&](Sint32 x, Sint32 y) {
        SetMousePosition(letterbox.ToPicture({static_cast<float>(x), static_cast<float>(y)}));
    };
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // This tests whether a key was found, not its value: `KeyCode::W` is 0 and still
            // passes.
            if (auto key = Translate(event.key.keysym.scancode)) {
                // `SetKey` would drop a repeat because the key is already held, so repeats go
                // straight to the press list.
                if (event.type == SDL_KEYDOWN && event.key.repeat != 0) {
                    RepeatKey(*key);
                } else {
                    SetKey(*key, event.type == SDL_KEYDOWN);
                }
            }
            break;
        case SDL_TEXTINPUT:
            AddText(event.text.text);
            break;
        case SDL_MOUSEMOTION:
            pointAt(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The button event carries its own position; applying it first puts the click in the
            // right place even when no motion event came before.
            pointAt(event.button.x, event.button.y);
            // SDL numbers buttons from 1 (left); the game from 0.
            SetMouseButton(event.button.button - 1, event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL: {
            // SDL negates the wheel values when the system scrolls in the flipped direction; a
            // second negation restores them, so -1 counts as 1.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            AddMouseScroll(Vector2{event.wheel.preciseX, event.wheel.preciseY} * flip);
            break;
        }
        case SDL_WINDOWEVENT:
            // The release of a key let go in another window may not reach this one, which would
            // leave the key held.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Reset();
            break;
        default:
            break;
    }
}

// Swaps in a fresh state: held keys vanish without an up bit, the pointer returns to (0, 0), and
// queued touches and text are lost.
void Input::Reset() {
    Current() = State{};
}

}  // namespace engine

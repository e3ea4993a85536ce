#include "engine/input/input.h"

#include <SDL.h>

#include <optional>

namespace engine {
namespace {

std::optional<KeyCode> Translate(SDL_Keycode key) {
    switch (key) {
        case SDLK_w:
            return KeyCode::W;
        case SDLK_a:
            return KeyCode::A;
        case SDLK_s:
            return KeyCode::S;
        case SDLK_d:
            return KeyCode::D;
        case SDLK_UP:
            return KeyCode::UP;
        case SDLK_DOWN:
            return KeyCode::DOWN;
        case SDLK_LEFT:
            return KeyCode::LEFT;
        case SDLK_RIGHT:
            return KeyCode::RIGHT;
        case SDLK_SPACE:
            return KeyCode::SPACE;
        case SDLK_RETURN:
            return KeyCode::RETURN;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::ESCAPE;
        default:
            return std::nullopt;
    }
}

size_t Index(KeyCode key) {
    return static_cast<size_t>(key);
}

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

void Input::NewFrame() {
    State& state = Current();
    state.down.reset();
    state.up.reset();
    state.buttonDown.reset();
    state.buttonUp.reset();
    state.scroll = Vector2::Zero();
}

void Input::SetKey(KeyCode key, bool down) {
    State& state = Current();
    size_t index = Index(key);
    if (state.held.test(index) == down) return;  // key repeat
    state.held.set(index, down);
    (down ? state.down : state.up).set(index);
}

void Input::SetMouseButton(int button, bool down) {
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

void Input::Feed(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (auto key = Translate(event.key.keysym.sym)) SetKey(*key, event.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEMOTION:
            SetMousePosition({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            SetMousePosition({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            // SDL numbers buttons from 1 (left); the game from 0.
            SetMouseButton(event.button.button - 1, event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL: {
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            AddMouseScroll(Vector2{event.wheel.preciseX, event.wheel.preciseY} * flip);
            break;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Reset();
            break;
        default:
            break;
    }
}

void Input::Reset() {
    Current() = State{};
}

}  // namespace engine

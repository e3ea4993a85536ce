#include "engine/input/input.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

using engine::Input;
using engine::KeyCode;

class InputTest : public ::testing::Test {
protected:
    InputTest() { Input::Reset(); }
    ~InputTest() override { Input::Reset(); }
};

TEST_F(InputTest, APressIsDownForOneFrameAndHeldUntilReleased) {
    Input::SetKey(KeyCode::W, true);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    Input::NewFrame();
    Input::SetKey(KeyCode::W, true);  // key repeat
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::W));
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    Input::SetKey(KeyCode::W, false);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
}

TEST_F(InputTest, WindowEventsMapToKeysTheBackKeyAndTheTouchPointer) {
    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.sym = SDLK_ESCAPE;
    Input::Feed(escape);
    EXPECT_TRUE(Input::GetBackKeyDown());

    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 30;
    press.button.y = 40;
    Input::Feed(press);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), engine::Vector2(30, 40));
    EXPECT_FALSE(Input::GetMouseButton(7)) << "an unknown button reads as up";

    SDL_Event focusLost{};
    focusLost.type = SDL_WINDOWEVENT;
    focusLost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Input::Feed(focusLost);
    EXPECT_FALSE(Input::GetMouseButton(0)) << "nothing stays held after the window loses focus";
}

}  // namespace

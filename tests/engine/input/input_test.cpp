/*
 * Feeds window events, direct key changes, and queued touches and text into the input state, then
 * reads it back through the queries. That state is static and shared by all tests, so the fixture
 * resets it before and after each one. NewFrame marks the border between frames: it ends what
 * lasts for one frame, such as a press or typed text, and applies what was queued. Pointer events
 * also pass through a Letterbox, which turns window pixels into picture pixels.
 */
#include "engine/input/input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/render/letterbox.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::Letterbox;

// The picture in a window of its own size: window pixels are picture pixels.
const Letterbox SAME_SIZE({1136, 640}, {1136, 640});

// Fills a zeroed event, so its repeat field is 0 and it counts as a fresh press unless the caller
// changes it.
SDL_Event KeyEvent(Uint32 type, SDL_Scancode scancode, SDL_Keycode letter) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = letter;
    return event;
}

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
    // Escape is read as the back key.
    Input::Feed(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), SAME_SIZE);
    EXPECT_TRUE(Input::GetBackKeyDown());

    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 30;
    press.button.y = 40;
    Input::Feed(press, SAME_SIZE);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), engine::Vector2(30, 40));
    EXPECT_FALSE(Input::GetMouseButton(7)) << "an unknown button reads as up";

    SDL_Event focusLost{};
    focusLost.type = SDL_WINDOWEVENT;
    focusLost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Input::Feed(focusLost, SAME_SIZE);
    EXPECT_FALSE(Input::GetMouseButton(0)) << "nothing stays held after the window loses focus";
}

// Pairs a physical key (place) with the key code the layout gives it (letter). The field read
// names the one key that must be held afterwards, or is empty when none may be.
struct LayoutCase {
    const char* name;
    SDL_Scancode place;
    SDL_Keycode letter;
    std::optional<KeyCode> read;
};

// The letter a key prints depends on the layout; the game reads where the key sits.
const LayoutCase LAYOUTS[] = {
    {"W on QWERTY", SDL_SCANCODE_W, SDLK_w, KeyCode::W},
    {"the key printing Z on AZERTY is up", SDL_SCANCODE_W, SDLK_z, KeyCode::W},
    {"the key printing Q on AZERTY is left", SDL_SCANCODE_A, SDLK_q, KeyCode::A},
    {"the key printing W on AZERTY is no movement key", SDL_SCANCODE_Z, SDLK_w, std::nullopt},
    {"the key printing , on Dvorak is up", SDL_SCANCODE_W, SDLK_COMMA, KeyCode::W},
    {"the key printing O on Dvorak is down", SDL_SCANCODE_S, SDLK_o, KeyCode::S},
    {"an arrow", SDL_SCANCODE_LEFT, SDLK_LEFT, KeyCode::LEFT},
};

TEST_F(InputTest, KeysAreReadByTheirPlaceWhateverTheLayoutPrints) {
    for (const LayoutCase& c : LAYOUTS) {
        // Without this, the key of the case before would still be held, as no release is fed.
        Input::Reset();
        Input::Feed(KeyEvent(SDL_KEYDOWN, c.place, c.letter), SAME_SIZE);
        for (int k = 0; k < static_cast<int>(KeyCode::COUNT); ++k) {
            const auto key = static_cast<KeyCode>(k);
            // An empty optional equals no key, so in that case every key must read as up. Going
            // through all keys also catches a press that sets a second key.
            EXPECT_EQ(Input::GetKey(key), c.read == key) << c.name << ", key " << k;
        }
    }
}

TEST_F(InputTest, PointerPositionsAreMappedIntoTheLetterboxedPicture) {
    // Twice the picture's size with bars of 100 pixels above and below.
    const Letterbox tall({1136, 640}, {2272, 1480});
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    // The point maps to (1136 / 2, (740 - 100) / 2) = (568, 320), the middle of the picture.
    motion.motion.x = 1136;
    motion.motion.y = 740;
    Input::Feed(motion, tall);
    EXPECT_EQ(Input::MousePosition(), engine::Vector2(568, 320));

    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    // The point maps to (2 / 2, (100 - 100) / 2) = (1, 0), on the first row below the upper bar.
    press.button.x = 2;
    press.button.y = 100;
    Input::Feed(press, tall);
    EXPECT_EQ(Input::MousePosition(), engine::Vector2(1, 0));
}

}  // namespace

namespace {

TEST_F(InputTest, QueuedTouchesWaitForTheNextFrameAndAPressWithItsReleaseMakeOneTap) {
    Input::QueueTouch({100, 200}, true);
    // Both halves of the tap are queued before a frame starts, so the next frame has to show the
    // press and the release together.
    Input::QueueTouch({100, 200}, false);
    EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "not before the next frame starts";
    Input::NewFrame();
    EXPECT_EQ(Input::MousePosition(), (engine::Vector2{100, 200}));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // The release was applied last, so the button is not held although it went down in this frame.
    EXPECT_FALSE(Input::GetMouseButton(0));
    Input::NewFrame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "applied once";
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, TypedTextAndEveryKeyPressOfAFrameAreReadInOrderRepeatsIncluded) {
    Input::Feed(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT), SAME_SIZE);
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    SDL_strlcpy(typed.text.text, "A\xe9\x9b\x86", sizeof(typed.text.text));  // "A" and an ideograph, in UTF-8
    Input::Feed(typed, SAME_SIZE);
    Input::Feed(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE), SAME_SIZE);
    SDL_Event repeat = KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE);
    // Marks the event as one the system sends while the key stays down.
    repeat.key.repeat = 1;
    Input::Feed(repeat, SAME_SIZE);
    EXPECT_EQ(Input::InputString(), "A\xe9\x9b\x86");
    // The list keeps a repeat as an entry of its own, in the order fed, so backspace stands in it
    // twice.
    EXPECT_EQ(Input::KeyPresses(), (std::vector<KeyCode>{KeyCode::SHIFT, KeyCode::BACKSPACE, KeyCode::BACKSPACE}));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::BACKSPACE));
    EXPECT_TRUE(Input::GetKey(KeyCode::SHIFT));

    Input::NewFrame();
    EXPECT_TRUE(Input::InputString().empty()) << "a frame's text is read in that frame only";
    EXPECT_TRUE(Input::KeyPresses().empty());
    // No release of backspace was fed, so the key is still held from the frame before. The repeat
    // therefore enters the list but does not make GetKeyDown true.
    Input::Feed(repeat, SAME_SIZE);
    EXPECT_EQ(Input::KeyPresses(), std::vector<KeyCode>{KeyCode::BACKSPACE});
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::BACKSPACE)) << "a repeat is no new press of a held key";
}

TEST_F(InputTest, QueuedTextArrivesWithTheNextFrame) {
    Input::QueueText("13800");
    // Texts queued before the same frame are joined in the order they were queued.
    Input::QueueText("138000");
    EXPECT_TRUE(Input::InputString().empty());
    Input::NewFrame();
    EXPECT_EQ(Input::InputString(), "13800138000");
    Input::NewFrame();
    EXPECT_TRUE(Input::InputString().empty()) << "applied once";
}

}  // namespace

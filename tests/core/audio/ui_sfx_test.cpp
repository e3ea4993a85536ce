/*
 * Checks that UISFX plays one clip per sound kind on a single source, with a random pitch between
 * 0.9 and 1.1, and that a new sound cuts the old one. A UISFX becomes the shared instance in its
 * first frame, and ButtonClickSound reaches it through that instance when its button is pressed,
 * so a frame must be stepped between making one and hearing a click.
 */
#include "core/audio/ui_sfx.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/audio/button_click_sound.h"
#include "core/audio/sound_random.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/io/resources.h"
#include "engine/ui/button.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/scripted_random.h"

namespace {

constexpr const char* CLICK = "Sounds/UI/Click";
constexpr const char* CLOSE = "Sounds/UI/Close";

class UISFXTest : public test::EngineTest {
protected:
    UISFXTest() : m_previousRoot(engine::Resources::Root()) {
        engine::Resources::SetRoot(MARROWVALE_DATA_DIR);
        auto scripted = std::make_unique<test::ScriptedRandom>();
        random = scripted.get();
        random->fallback = 0.5f;
        SoundRandom::SetService(std::move(scripted));
    }
    ~UISFXTest() override { engine::Resources::SetRoot(m_previousRoot); }

    // The result is not yet the instance: callers may still change its clips, and must Step once
    // before UISFX::Instance() returns it.
    UISFX& MakeSFX(const char* name = "UISFX") {
        engine::SceneObject& object = Create(name);
        UISFX& sfx = object.AddComponent<UISFX>();
        sfx.audioSource = object.AddComponent<engine::AudioSource>();
        sfx.click = CLICK;
        sfx.close = CLOSE;
        return sfx;
    }

    static std::string PlayingClip(const UISFX& sfx) {
        const engine::AudioSource& source = *sfx.audioSource.Get();
        return source.isPlaying() ? source.clip()->Name() : std::string();
    }

    test::ScriptedRandom* random = nullptr;

private:
    std::string m_previousRoot;
};

TEST_F(UISFXTest, EachKindPlaysItsClipWithinATenthOfPitchOne) {
    UISFX& sfx = MakeSFX();
    Step();
    struct Case {
        UISoundKind kind;
        float draw;
        const char* clip;
        float pitch;
    };
    // Draw 0 is the low end of the range, 1 - 0.1 = 0.9, and draw 1 the high end, 1 + 0.1 = 1.1.
    for (const Case& c : {Case{UISoundKind::Click, 0.0f, CLICK, 0.9f}, Case{UISoundKind::Close, 1.0f, CLOSE, 1.1f}}) {
        SCOPED_TRACE(c.clip);
        random->fractions = {c.draw};
        sfx.PlayrAudio(c.kind);
        EXPECT_EQ(PlayingClip(sfx), c.clip);
        EXPECT_FLOAT_EQ(sfx.audioSource->pitch(), c.pitch);
    }
}

TEST_F(UISFXTest, ANewSoundCutsThePreviousOne) {
    UISFX& sfx = MakeSFX();
    Step();
    sfx.PlayrAudio(UISoundKind::Close);
    Step(3);
    // Shows that the source had moved on, so that the 0 read after the second call means a
    // restart.
    ASSERT_GT(sfx.audioSource->time(), 0.0f);
    sfx.PlayrAudio(UISoundKind::Close);
    EXPECT_FLOAT_EQ(sfx.audioSource->time(), 0.0f);
    sfx.PlayrAudio(UISoundKind::Click);
    EXPECT_EQ(PlayingClip(sfx), CLICK);
}

TEST_F(UISFXTest, TheLastToStartIsTheInstance) {
    // Holds only if the instances of earlier tests are no longer registered when this one begins.
    EXPECT_EQ(UISFX::Instance(), nullptr);
    UISFX& first = MakeSFX("First");
    Step();
    EXPECT_EQ(UISFX::Instance(), &first);
    UISFX& second = MakeSFX("Second");
    Step();
    EXPECT_EQ(UISFX::Instance(), &second);
}

TEST_F(UISFXTest, AKindWithoutAClipPlaysNothing) {
    UISFX& sfx = MakeSFX();
    sfx.close.clear();
    Step();
    sfx.PlayrAudio(UISoundKind::Close);
    EXPECT_EQ(PlayingClip(sfx), "");
}

TEST_F(UISFXTest, AButtonClicksWithItsKindFromItsFirstFrameOnThroughTheCurrentSFX) {
    engine::SceneObject& object = Create("CloseButton");
    engine::ui::Button& button = object.AddComponent<engine::ui::Button>();
    object.AddComponent<ButtonClickSound>().iSFXType = UISoundKind::Close;
    Step();
    button.Press();  // no UISFX yet: nothing to play, nothing breaks
    UISFX& sfx = MakeSFX();
    button.Press();  // the SFX has not started yet
    EXPECT_EQ(PlayingClip(sfx), "");
    Step();
    // The button had its first frame before any UISFX existed, so this press works because the
    // instance is looked up on the click and not kept from the start.
    button.Press();
    EXPECT_EQ(PlayingClip(sfx), CLOSE);
}

}  // namespace

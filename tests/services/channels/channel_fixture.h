#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/android/android_side.h"
#include "engine/android/simulated_channel_bridge.h"
#include "engine/android/simulated_channel_sdks.h"
#include "engine/android/simulated_hykb_login_sdk.h"
#include "engine/input/input.h"
#include "scenes/startup/hykb_quit_prompt_view.h"
#include "tests/support/engine_fixture.h"

namespace test {

/// An engine with the simulated channel SDKs installed (unless a test wants none), frames stepped as the runner
/// steps them (input first).
class ChannelTest : public EngineTest {
protected:
    explicit ChannelTest(bool installSdks = true) {
        if (installSdks) engine::android::SimulatedChannelSdks::Install(engine);
        HykbQuitPromptView::Register(engine.Templates());
    }

    static engine::android::AndroidSide& Side() { return engine::android::AndroidSide::Get(); }
    engine::android::SimulatedChannelBridge& Bridge(std::string_view javaClass) {
        return *engine::android::SimulatedChannelSdks::Bridge(engine, javaClass);
    }
    engine::android::SimulatedHykbLoginSdk& Hykb() { return *engine::android::SimulatedChannelSdks::Hykb(engine); }

    /// The methods called on `javaClass`, oldest first.
    static std::vector<std::string> Methods(std::string_view javaClass) {
        std::vector<std::string> methods;
        for (const engine::android::JavaCall& call : Side().Calls()) {
            if (call.javaClass == javaClass) methods.push_back(call.method);
        }
        return methods;
    }

    /// One frame, with the input of this frame taken in first as the runner does.
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::Input::NewFrame();
            Step();
        }
    }
    /// The back key held down for `frames` frames, then released for one.
    void PressBack(int frames = 1) {
        SetBackKey(true);
        Frame(frames - 1);
        SetBackKey(false);
    }

private:
    /// A frame in which the back key goes down or up, as the window's events come after the frame's start.
    void SetBackKey(bool down) {
        engine::Input::NewFrame();
        engine::Input::SetKey(engine::KeyCode::ESCAPE, down);
        Step();
    }
};

}  // namespace test

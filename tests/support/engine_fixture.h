#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/engine.h"

namespace test {

/// A fresh headless engine per test with an empty scene "Test", stepped by a fixed delta. Every process-wide
/// holder starts as at launch and is put back so after the test.
class EngineTest : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;

    EngineTest();

    // Scenes go before the derived fixture's members, which their components may still reach while torn down.
    void TearDown() override;

    void Step(int frames = 1, float delta = FRAME) {
        for (int i = 0; i < frames; ++i)
            engine.Step(delta);
    }

    /// Steps up to `seconds` until `done` holds; whether it did.
    template <class Done>
    bool StepUntil(float seconds, Done done) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    /// Steps one frame drawn by the software backend at the window's size and saves it as
    /// `<build folder>/screenshots/<name>.png`, for people to look at; a test failure when it cannot be saved.
    void StepAndScreenshot(const std::string& name, float delta = FRAME);

    /// Presses the active button named `name` as a player would; a test failure when there is none.
    static void Press(std::string_view name);

    engine::SceneObject& Create(std::string name = "Object") { return scene.CreateObject(std::move(name)); }

    engine::Engine engine{1234u};
    engine::Scene& scene;
};

}  // namespace test

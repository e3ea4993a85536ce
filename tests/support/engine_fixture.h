#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/engine.h"

namespace test {

/// A fresh headless engine per test with an empty scene "Test", stepped by a fixed delta.
class EngineTest : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;

    EngineTest() : scene(engine.Scenes().CreateScene("Test")) {}

    // Scenes go before the derived fixture's members, which their components may still reach while torn down.
    void TearDown() override {
        engine.Scenes().UnloadAll();
        engine.GetLifecycle().FlushDestroys();
    }

    void Step(int frames = 1, float delta = FRAME) {
        for (int i = 0; i < frames; ++i)
            engine.Step(delta);
    }

    engine::SceneObject& Create(std::string name = "Object") { return scene.CreateObject(std::move(name)); }

    engine::Engine engine{1234u};
    engine::Scene& scene;
};

}  // namespace test

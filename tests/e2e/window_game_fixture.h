#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/io/resources.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "scenes/scene_catalog.h"
#include "scenes/startup/process_owners.h"
#include "tests/support/engine_fixture.h"

namespace test {

/// A point of the game's window, in pixels from its top left.
struct WindowPoint {
    int x = 0;
    int y = 0;
};

/// The game in a window on a virtual X display, driven by the X server's test tool as a person would. Where the
/// controls lie is read from the same scene builders in this process, each scene opened here as the game will
/// show it; the test writes a shell script for the window and keeps its files in `folder`.
class WindowGameTest : public EngineTest {
protected:
    explicit WindowGameTest(std::string_view name)
        : folder(std::filesystem::temp_directory_path() / fmt::format("marrowvale-{}-{}", name, ::getpid())) {
        engine::Resources::SetRoot(MARROWVALE_DATA_DIR);
        SceneCatalog::RegisterAll(engine);
        ProcessOwners::Create(engine.Scenes().KeptScene().CreateObject("DontDestroy"));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~WindowGameTest() override { std::filesystem::remove_all(folder); }

    void Open(const char* name) {
        engine.Scenes().LoadScene(name);
        Step(3);
    }

    /// The middle of the active object `name`; a test failure when there is none.
    static WindowPoint Centre(const char* name) {
        engine::SceneObject* object = engine::SceneManager::Get().Find(name);
        const engine::ui::RectTransform* rect = object ? object->GetComponent<engine::ui::RectTransform>() : nullptr;
        EXPECT_NE(rect, nullptr) << name;
        if (!rect) return {};
        const engine::Vector2 centre = rect->ScreenRect().Center();
        const int height = engine::ui::UISystem::ScreenSize().height;
        return {static_cast<int>(centre.x), height - static_cast<int>(centre.y)};
    }

    /// The script lines that click the middle of the active object `name` in the window `$window`.
    static std::string ClickOn(const char* name) {
        const WindowPoint point = Centre(name);
        return fmt::format("xdotool mousemove --window $window {} {} click 1\nsleep 0.5\n", point.x, point.y);
    }

    std::filesystem::path folder;
};

}  // namespace test

/*
 * Checks that a missing resource is reported once and remembered as missing until it is released.
 * Each test works in a temporary root that replaces the process's own, which the fixture saves
 * before the switch and restores before deleting the folder.
 */
#include "engine/io/resources.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"

namespace {

/// An empty resources root of its own, put back to the previous one afterwards.
class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest()
        : root(std::filesystem::temp_directory_path() / ("marrowvale-resources-" + std::to_string(::getpid()))),
          m_previousRoot(engine::Resources::Root()) {
        std::filesystem::create_directories(root / "Singletons");
        engine::Resources::SetRoot(root.string());
    }
    ~ResourcesTest() override {
        engine::Resources::SetRoot(m_previousRoot);
        std::filesystem::remove_all(root);
    }

    const std::filesystem::path root;

private:
    std::string m_previousRoot;
};

TEST_F(ResourcesTest, AMissingFileIsNamedOnceAndNotSearchedForAgainUntilReleased) {
    engine::LogCapture log;
    EXPECT_FALSE(engine::Resources::LoadText("Singletons/GameData"));
    EXPECT_FALSE(engine::Resources::LoadText("Singletons/GameData"));
    ASSERT_EQ(log.Count(engine::LogLevel::ERROR), 1);
    EXPECT_TRUE(log.Contains((root / "Singletons" / "GameData").string() + ".json", engine::LogLevel::ERROR));

    std::ofstream(root / "Singletons" / "GameData.json") << "{}";
    // The file exists by now, yet the remembered miss still answers. Release forgets it, so the
    // next LoadText finds the file.
    EXPECT_FALSE(engine::Resources::LoadText("Singletons/GameData")) << "a known absence is not searched for again";
    engine::Resources::Release("Singletons/GameData");
    EXPECT_EQ(engine::Resources::LoadText("Singletons/GameData"), "{}");
    // Still the one error from the first call: neither the repeated misses nor the successful load
    // added another.
    EXPECT_EQ(log.Count(engine::LogLevel::ERROR), 1);
}

}  // namespace

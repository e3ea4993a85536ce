#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/content/game_data.h"
#include "core/content/progress_data.h"
#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "engine/io/resources.h"
#include "tests/support/process_state.h"

namespace test {

/// Points the resources at the shipped data or at the content fixtures, and puts back the previous root and
/// the process state afterwards. The content's expected warnings are kept off the console.
class ContentRootTest : public ::testing::Test {
protected:
    static std::string DataRoot() { return MARROWVALE_DATA_DIR; }
    static std::string FixtureRoot() {
        return (std::filesystem::path(MARROWVALE_DATA_DIR).parent_path() / "tests" / "fixtures" / "content").string();
    }

    /// The templates the fixture content names, each building nothing.
    static engine::TemplateRegistry FixtureTemplates() {
        engine::TemplateRegistry templates;
        for (const char* path : {"Prefabs/Enemies/Chaser", "Prefabs/Neutrals/Tree", "Prefabs/Bosses/Boss"})
            templates.Register(path, [](engine::SceneObject&) {});
        return templates;
    }

    void UseRoot(const std::string& root) {
        engine::Resources::SetRoot(root);
        GameData::Reset();
        ProgressData::Reset();
    }

    ~ContentRootTest() override {
        engine::Resources::SetRoot(m_previousRoot);
        ResetProcessState();
    }

private:
    std::string m_previousRoot = engine::Resources::Root();
    engine::LogCapture m_quiet;
};

}  // namespace test

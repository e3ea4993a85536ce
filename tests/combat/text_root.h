#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/io/localizer.h"
#include "engine/io/resources.h"

namespace test {

/// A resources root of its own holding one language "test" with the given terms; the previous root and
/// language come back afterwards.
class TextRootTest : public ::testing::Test {
protected:
    void UseTerms(const nlohmann::json& terms) {
        // Test processes run side by side: the folder is this process's and this test's own.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root = std::filesystem::temp_directory_path() /
                 ("marrowvale_text_" + std::to_string(getpid()) + "_" + test->test_suite_name() + "_" + test->name());
        std::filesystem::create_directories(m_root / "i18n");
        std::ofstream(m_root / "i18n" / "test.json") << terms.dump();
        engine::Resources::SetRoot(m_root.string());
        engine::Resources::ReleaseAll();
        engine::Localizer::Reset();
        ASSERT_TRUE(engine::Localizer::SetLanguage("test"));
    }

    ~TextRootTest() override {
        engine::Localizer::Reset();
        engine::Resources::SetRoot(m_previousRoot);
        engine::Resources::ReleaseAll();
        std::error_code ignored;
        if (!m_root.empty()) std::filesystem::remove_all(m_root, ignored);
    }

private:
    std::string m_previousRoot = engine::Resources::Root();
    std::filesystem::path m_root;
    engine::LogCapture m_quiet;
};

}  // namespace test

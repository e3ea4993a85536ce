#include "engine/io/localizer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/io/resources.h"

namespace {

/// Reads the term files of `tests/fixtures/i18n/` and leaves the resources root and the language as it found them.
class LocalizerTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_previousRoot = engine::Resources::Root();
        engine::Resources::SetRoot(
            (std::filesystem::path(MARROWVALE_DATA_DIR).parent_path() / "tests" / "fixtures").string());
        engine::Localizer::Reset();
    }
    void TearDown() override {
        engine::Localizer::Reset();
        engine::Resources::SetRoot(m_previousRoot);
    }

private:
    std::string m_previousRoot;
};

TEST_F(LocalizerTest, SwitchingLanguageSwitchesEveryTerm) {
    ASSERT_TRUE(engine::Localizer::SetLanguage("zh-CN"));
    EXPECT_EQ(engine::Localizer::GetLanguage(), "zh-CN");
    EXPECT_EQ(engine::Localizer::Translate("Txt_Start"), "开始游戏");
    EXPECT_EQ(engine::Localizer::Translate("Txt_Quit"), "退出");

    ASSERT_TRUE(engine::Localizer::SetLanguage("en"));
    EXPECT_EQ(engine::Localizer::GetLanguage(), "en");
    EXPECT_EQ(engine::Localizer::Translate("Txt_Start"), "Start");
    EXPECT_EQ(engine::Localizer::TryTranslate("Txt_Quit"), "Quit");
}

TEST_F(LocalizerTest, MissingTermReadsAsItselfAndIsLoggedOncePerLanguage) {
    engine::LogCapture log;
    EXPECT_EQ(engine::Localizer::Translate("Txt_Start"), "Txt_Start") << "no language set yet";

    ASSERT_TRUE(engine::Localizer::SetLanguage("en"));
    EXPECT_EQ(engine::Localizer::Translate("Txt_OnlyInEnglish"), "Only in English");
    ASSERT_TRUE(engine::Localizer::SetLanguage("zh-CN"));
    // The English text must not linger after the switch.
    EXPECT_EQ(engine::Localizer::TryTranslate("Txt_OnlyInEnglish"), std::nullopt);
    log.Clear();
    EXPECT_EQ(engine::Localizer::Translate("Txt_OnlyInEnglish"), "Txt_OnlyInEnglish");
    EXPECT_EQ(engine::Localizer::Translate("Txt_OnlyInEnglish"), "Txt_OnlyInEnglish");
    EXPECT_EQ(log.Count(engine::LogLevel::WARNING), 1);
    EXPECT_TRUE(log.Contains("Txt_OnlyInEnglish", engine::LogLevel::WARNING));
}

TEST_F(LocalizerTest, UnusableLanguageIsLoggedAndKeepsTheCurrentOne) {
    ASSERT_TRUE(engine::Localizer::SetLanguage("en"));
    // No file, not JSON, not an object, a path out of the terms folder, nothing at all.
    for (const char* code : {"fr", "broken", "array", "../i18n/zh-CN", ""}) {
        SCOPED_TRACE(code);
        engine::LogCapture log;
        EXPECT_FALSE(engine::Localizer::SetLanguage(code));
        EXPECT_EQ(engine::Localizer::GetLanguage(), "en");
        EXPECT_EQ(engine::Localizer::Translate("Txt_Start"), "Start");
        EXPECT_GE(log.Count(engine::LogLevel::ERROR), 1);
    }
}

TEST_F(LocalizerTest, TermsThatAreNotTextAreLoggedAndLeftOut) {
    engine::LogCapture log;
    ASSERT_TRUE(engine::Localizer::SetLanguage("mixed"));
    EXPECT_EQ(engine::Localizer::Translate("Txt_Start"), "Begin");
    EXPECT_EQ(engine::Localizer::TryTranslate("Txt_Count"), std::nullopt);
    EXPECT_EQ(engine::Localizer::TryTranslate("Txt_List"), std::nullopt);
    EXPECT_TRUE(log.Contains("Txt_Count", engine::LogLevel::ERROR));
    EXPECT_TRUE(log.Contains("Txt_List", engine::LogLevel::ERROR));
}

TEST_F(LocalizerTest, ShippedTermFilesLoad) {
    engine::Resources::SetRoot(MARROWVALE_DATA_DIR);
    for (const char* code : {"zh-CN", "en"}) {
        SCOPED_TRACE(code);
        EXPECT_TRUE(engine::Localizer::SetLanguage(code));
        EXPECT_EQ(engine::Localizer::GetLanguage(), code);
    }
}

}  // namespace

/*
 * Checks how term lookup follows the current language, what a missing term or an unusable language
 * gives, and what is logged in each case. Language and resources root are reached through static
 * calls and outlive a test, so the fixture resets the first and redirects the second around each
 * one. A test switches with SetLanguage, reads terms back, and creates its LogCapture before the
 * calls whose messages it looks for.
 */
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
        // parent_path steps from the data directory to the folder that also holds `tests`, so
        // MARROWVALE_DATA_DIR must not end in a slash: the parent of `x/data/` is `x/data`, not
        // `x`.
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
    // Drops whatever the earlier switches and lookups logged, so that the count of 1 below belongs
    // to the two Translate calls that follow: the first warns, the repeat does not.
    log.Clear();
    EXPECT_EQ(engine::Localizer::Translate("Txt_OnlyInEnglish"), "Txt_OnlyInEnglish");
    EXPECT_EQ(engine::Localizer::Translate("Txt_OnlyInEnglish"), "Txt_OnlyInEnglish");
    EXPECT_EQ(log.Count(engine::LogLevel::WARNING), 1);
    EXPECT_TRUE(log.Contains("Txt_OnlyInEnglish", engine::LogLevel::WARNING));
}

TEST_F(LocalizerTest, AnUnusableLanguageFallsBackToTheBundledOneWithAnError) {
    // No file, not JSON, not an object, a path out of the terms folder, nothing at all.
    for (const char* code : {"fr", "broken", "array", "../i18n/zh-CN", ""}) {
        SCOPED_TRACE(code);
        // Each round starts from a language other than the bundled one; otherwise the checks for
        // the bundled language and `Start` would also pass if the fallback had done nothing.
        ASSERT_TRUE(engine::Localizer::SetLanguage("zh-CN"));
        engine::LogCapture log;
        // False says that the requested language was not loaded, even though a usable one is in
        // place afterwards.
        EXPECT_FALSE(engine::Localizer::SetLanguage(code));
        EXPECT_EQ(engine::Localizer::GetLanguage(), engine::Localizer::BUNDLED_LANGUAGE);
        EXPECT_EQ(engine::Localizer::Translate("Txt_Start"), "Start");
        EXPECT_TRUE(log.Contains("falling back to 'en'", engine::LogLevel::ERROR));
    }
}

TEST_F(LocalizerTest, ABrokenTermFileIsReportedWithThePositionOfItsError) {
    engine::LogCapture log;
    engine::Localizer::SetLanguage("broken");
    EXPECT_TRUE(log.Contains("i18n/broken: JSON syntax error at line 4", engine::LogLevel::ERROR));
}

TEST_F(LocalizerTest, WithoutTheBundledLanguageTheCurrentOneStays) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "marrowvale-localizer-no-bundled";
    std::filesystem::create_directories(root / "i18n");
    // Copied while the root still points at the fixtures, because the source path is built from
    // it. Only zh-CN goes along, so neither `fr` nor the fallback has a file. overwrite_existing
    // accepts a copy left by an earlier run, where copy_file would otherwise throw.
    std::filesystem::copy_file(std::filesystem::path(engine::Resources::Root()) / "i18n" / "zh-CN.json",
                               root / "i18n" / "zh-CN.json", std::filesystem::copy_options::overwrite_existing);
    engine::Resources::SetRoot(root.string());
    ASSERT_TRUE(engine::Localizer::SetLanguage("zh-CN"));
    engine::LogCapture log;
    EXPECT_FALSE(engine::Localizer::SetLanguage("fr"));
    EXPECT_EQ(engine::Localizer::GetLanguage(), "zh-CN");
    EXPECT_EQ(engine::Localizer::Translate("Txt_Start"), "开始游戏");
    EXPECT_TRUE(log.Contains("keeping 'zh-CN'", engine::LogLevel::ERROR));
    std::filesystem::remove_all(root);
}

TEST_F(LocalizerTest, TermsThatAreNotTextAreLoggedAndLeftOut) {
    engine::LogCapture log;
    // Unusable entries do not spoil the file: the load succeeds, Txt_Start can be read, and the
    // two rejected terms count as absent.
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

/*
 * Checks how the process environment turns into a language tag and kind. The first test writes all
 * three locale variables for each table row and asks `SystemLanguage`, which takes no argument and
 * so sees only the environment. The second passes malformed values straight to `LanguageOfLocale`
 * and expects an unknown language and a logged warning. Environment variables belong to the whole
 * process, so the fixture brackets each test with a save and a restore.
 */
#include "engine/io/system_language.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/log.h"

namespace {

// Listed in the order the table expects them to win. Index i here also picks slot i of `m_saved`,
// so the two arrays must stay the same length.
constexpr std::array<const char*, 3> VARIABLES = {"LC_ALL", "LC_MESSAGES", "LANG"};

/// Sets the locale variables per case and puts back what the process had.
class SystemLanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (size_t i = 0; i < VARIABLES.size(); ++i) {
            const char* value = std::getenv(VARIABLES[i]);
            // The text is copied because a later `setenv` may overwrite what `getenv` points to.
            // An unset variable leaves the slot empty, which differs from one set to "".
            if (value) m_saved[i] = value;
        }
    }
    void TearDown() override {
        for (size_t i = 0; i < VARIABLES.size(); ++i)
            Set(VARIABLES[i], m_saved[i] ? m_saved[i]->c_str() : nullptr);
    }

    // Null unsets the variable.
    static void Set(const char* variable, const char* value) {
        if (value) {
            // The 1 asks for overwriting; with 0 the value of the previous row would stay.
            setenv(variable, value, 1);
        } else {
            unsetenv(variable);
        }
    }

private:
    std::array<std::optional<std::string>, 3> m_saved;
};

TEST_F(SystemLanguageTest, ReadsTheFirstSetLocaleVariable) {
    using Kind = engine::LanguageKind;
    struct Case {
        const char* all;
        const char* messages;
        const char* lang;
        const char* tag;
        Kind kind;
        bool chinese;
    };
    // Chinese keeps its region in the tag ("zh_HK" gives "zh-HK") while others drop it
    // ("en_GB.UTF-8" gives "en"). An empty variable counts as unset, so "" / "" / "zh_CN.UTF-8"
    // falls through to LANG.
    for (const Case& c : {
             Case{nullptr, nullptr, "zh_CN.UTF-8", "zh-CN", Kind::CHINESE_SIMPLIFIED, true},
             Case{nullptr, nullptr, "zh_SG.GB2312", "zh-SG", Kind::CHINESE_SIMPLIFIED, true},
             Case{nullptr, nullptr, "zh_TW.UTF-8", "zh-TW", Kind::CHINESE_TRADITIONAL, true},
             Case{nullptr, nullptr, "zh_HK", "zh-HK", Kind::CHINESE_TRADITIONAL, true},
             Case{nullptr, nullptr, "zh", "zh", Kind::CHINESE, true},
             Case{nullptr, nullptr, "en_US", "en", Kind::ENGLISH, false},
             Case{nullptr, nullptr, "en_GB.UTF-8", "en", Kind::ENGLISH, false},
             Case{nullptr, nullptr, "de_DE@euro", "de", Kind::OTHER, false},
             Case{nullptr, nullptr, "es_419.UTF-8", "es", Kind::OTHER, false},
             Case{nullptr, nullptr, "C", "en", Kind::ENGLISH, false},
             Case{nullptr, nullptr, "C.UTF-8", "en", Kind::ENGLISH, false},
             Case{"en_US.UTF-8", "zh_CN.UTF-8", "zh_CN.UTF-8", "en", Kind::ENGLISH, false},
             Case{nullptr, "zh_TW.UTF-8", "en_US.UTF-8", "zh-TW", Kind::CHINESE_TRADITIONAL, true},
             Case{"", "", "zh_CN.UTF-8", "zh-CN", Kind::CHINESE_SIMPLIFIED, true},
             Case{nullptr, nullptr, nullptr, "", Kind::UNKNOWN, false},
         }) {
        SCOPED_TRACE(std::string(c.all ? c.all : "-") + " / " + (c.messages ? c.messages : "-") + " / " +
                     (c.lang ? c.lang : "-"));
        // Nulls are written too, so neither the row before nor the machine's own locale can leak
        // into this one.
        Set("LC_ALL", c.all);
        Set("LC_MESSAGES", c.messages);
        Set("LANG", c.lang);
        engine::SystemLanguageInfo language = engine::SystemLanguage();
        EXPECT_EQ(language.tag, c.tag);
        EXPECT_EQ(language.kind, c.kind);
        EXPECT_EQ(language.IsChinese(), c.chinese);
    }
}

TEST_F(SystemLanguageTest, ValueThatIsNoLocaleIsLoggedAndUnknown) {
    for (const char* value : {"???", "english", "e", "zh_C N", "_CN"}) {
        SCOPED_TRACE(value);
        engine::LogCapture log;
        engine::SystemLanguageInfo language = engine::LanguageOfLocale(value);
        EXPECT_EQ(language.kind, engine::LanguageKind::UNKNOWN);
        EXPECT_EQ(language.tag, "");
        // The warning has to quote the rejected value itself.
        EXPECT_TRUE(log.Contains(value, engine::LogLevel::WARNING));
    }
}

}  // namespace

/*
 * Loads the shipped game data and reads the tooltip of each card in Chinese and English, looking
 * for text that came out wrong. Describe gives the whole card text for the pattern search; then
 * each effect's own line is stripped of tags and searched for its first argument, so a value that
 * a translation dropped is found.
 */
#include "combat/cards/card_tooltip.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "combat/cards/card_base.h"
#include "combat/effects/effect.h"
#include "core/content/game_data.h"
#include "core/run/player_entry.h"
#include "core/run/player_run_data.h"
#include "engine/core/log.h"
#include "engine/io/localizer.h"
#include "engine/io/resources.h"
#include "tests/core/content/content_root.h"
#include "tests/support/engine_fixture.h"

namespace {

class CardTooltipTest : public test::EngineTest {
protected:
    ~CardTooltipTest() override { engine::Resources::SetRoot(m_previousRoot); }

    // Taken while the fixture is built, before a test changes the root. The destructor puts it
    // back so later tests in the process keep their own data.
    std::string m_previousRoot = engine::Resources::Root();
};

/// What reads wrong in a card text: a term or placeholder left over, a stat key shown raw, a colour tag around
/// nothing, a chance without its percent sign.
const std::regex& Leftover() {
    // The last two alternatives catch a number directly before the word for chance: "5 chance"
    // matches, "5% chance" does not. Static, so the pattern is compiled once and not per card.
    static const std::regex leftover(
        R"(Txt_|\{[0-9]+\}|\b[a-z]+(_[a-z]+)+\b|<color=[^>]*></color>|[0-9](</color>)? chance|[0-9](</color>)?几率)");
    return leftover;
}

std::string WithoutTags(std::string text) {
    return std::regex_replace(text, std::regex("<[^>]*>"), "");
}

// The whole text has to be a number: -2 and 1.5 pass, while +3 and 10% do not, and an effect with
// such a first argument is skipped by the value check.
bool IsNumber(const std::string& text) {
    return std::regex_match(text, std::regex(R"(-?[0-9]+(\.[0-9]+)?)"));
}

TEST_F(CardTooltipTest, EveryShippedCardReadsRightInBothLanguages) {
    engine::Resources::SetRoot(MARROWVALE_DATA_DIR);
    GameData* data = GameData::Instance();
    ASSERT_NE(data, nullptr);
    // A participant of a mix run, so the mix bonus names both characters.
    PlayerRunData runData{std::weak_ptr<PlayerEntry>()};
    runData.InitStats();
    ASSERT_GE(data->AllCharacter.size(), 2u);
    runData.Character = data->AllCharacter[0];
    runData.MixCharacter = data->AllCharacter[1];
    for (const char* language : {"zh-CN", "en"}) {
        ASSERT_TRUE(engine::Localizer::SetLanguage(language));
        engine::LogCapture log;
        size_t described = 0;
        for (const std::shared_ptr<CardBase>& card : CardTooltip::AllCards(*data)) {
            std::string text = CardTooltip::Describe(*card, runData);
            std::smatch wrong;
            EXPECT_FALSE(std::regex_search(text, wrong, Leftover()))
                << language << " card " << card->CardNumber << " shows \"" << wrong.str() << "\":\n"
                << text;
            EXPECT_GT(text.size(), 3u) << "card " << card->CardNumber;
            for (const std::shared_ptr<Effect>& effect : card->Effects) {
                std::string line = WithoutTags(effect->GetText(runData, true));
                std::vector<std::string> args = effect->GetTextArgs(runData);
                // 0 and 1 may be a switch ("You cannot stop moving"); any other amount must be shown.
                if (line.empty() || args.empty() || !IsNumber(args[0]) || args[0] == "0" || args[0] == "1") continue;
                EXPECT_NE(line.find(args[0]), std::string::npos)
                    << language << " card " << card->CardNumber << ", effect " << effect->Id << " drops its value "
                    << args[0] << ": " << line;
            }
            ++described;
        }
        EXPECT_EQ(log.Count(engine::LogLevel::WARNING), 0) << language;
        // Keeps the loop from passing on a short or empty card list.
        EXPECT_GE(described, 250u);
    }
}

}  // namespace

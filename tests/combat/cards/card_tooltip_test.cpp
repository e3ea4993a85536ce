#include "combat/cards/card_tooltip.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>

#include "combat/cards/card_base.h"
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

    std::string m_previousRoot = engine::Resources::Root();
};

TEST_F(CardTooltipTest, EveryShippedCardReadsWithoutAMissingTermInBothLanguages) {
    engine::Resources::SetRoot(MARROWVALE_DATA_DIR);
    GameData* data = GameData::Instance();
    ASSERT_NE(data, nullptr);
    PlayerRunData runData{std::weak_ptr<PlayerEntry>()};
    runData.InitStats();
    const std::regex leftover(R"(Txt_|\{[0-9]+\})");
    for (const char* language : {"zh-CN", "en"}) {
        ASSERT_TRUE(engine::Localizer::SetLanguage(language));
        engine::LogCapture log;
        size_t described = 0;
        for (const std::shared_ptr<CardBase>& card : CardTooltip::AllCards(*data)) {
            std::string text = CardTooltip::Describe(*card, runData);
            EXPECT_FALSE(std::regex_search(text, leftover)) << language << " card " << card->CardNumber << ":\n"
                                                            << text;
            EXPECT_GT(text.size(), 3u) << "card " << card->CardNumber;
            ++described;
        }
        EXPECT_EQ(log.Count(engine::LogLevel::WARNING), 0) << language;
        EXPECT_GE(described, 250u);
    }
}

}  // namespace

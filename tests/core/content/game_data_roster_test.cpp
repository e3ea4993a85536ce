/*
 * Checks that the installed roster answers from the loaded GameData and that SaveManager's level
 * check works with those names.
 */
#include "core/content/game_data_roster.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/content/game_data.h"
#include "core/framework/port.h"
#include "core/framework/save_manager.h"
#include "engine/io/player_prefs.h"
#include "tests/core/run/test_content.h"
#include "tests/support/engine_fixture.h"

namespace {

using GameDataRosterTest = test::EngineTest;

TEST_F(GameDataRosterTest, InstalledItNamesTheLoadedCharactersToTheSaveManager) {
    auto data = std::make_unique<GameData>();
    // Listed as 2 then 1, so a roster that sorted its names would fail the order check below.
    data->AllCharacter = {test::MakeCharacter(2, {}), test::MakeCharacter(1, {})};
    GameData::SetInstance(std::move(data));
    GameDataRoster::Install();

    EXPECT_EQ(Port<CharacterRosterPort>::Get().CharacterNames(),
              (std::vector<std::string>{"Character_2", "Character_1"}))
        << "in content order";
    // Character_2 gets no saved level here, so one character at level 3 is enough for the check to
    // pass at 3, while 4 still fails.
    engine::PlayerPrefs::SetInt("Character_1_Level", 3);
    EXPECT_TRUE(SaveManager::CheckPassLevelState(3));
    EXPECT_FALSE(SaveManager::CheckPassLevelState(4));
}

}  // namespace

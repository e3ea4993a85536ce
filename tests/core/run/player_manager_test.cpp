/*
 * Checks how the player manager builds its list: the local player is already in it, and InitPlayer
 * appends bots with an id, a name, a character copy and run data. The fixture installs a small
 * content set first, because bots take their character and weapons from it. Ids depend on the
 * current list, names on an installed port, and starting health and weapons on the play mode and
 * wave, so the tests change that shared state before creating a bot.
 */
#include "core/run/player_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/content/game_data.h"
#include "core/framework/app_state.h"
#include "core/framework/port.h"
#include "core/run/player_entry.h"
#include "core/run/player_run_data.h"
#include "core/run/random_names_port.h"
#include "engine/core/log.h"
#include "tests/core/run/run_fixture.h"
#include "tests/core/run/test_content.h"

namespace {

class PlayerManagerTest : public test::RunTest {
protected:
    PlayerManagerTest() {
        auto data = std::make_unique<GameData>();
        data->AllCharacter = {test::MakeCharacter(1001, {})};
        for (int number : {3, 7})
            data->AllWeapon.push_back(
                test::MakeWeapon(number, std::string("W").append(std::to_string(number)), AttackType::SHOOT, {}));
        // Keyed by the character's card number, with one comma-separated list of weapon numbers
        // per wave, picked by CurrentWave. The x stands between two valid numbers to show that
        // parsing goes on after a bad piece.
        data->AIWeapon = {{1001, {"3,x,7", ""}}};
        GameData::SetInstance(std::move(data));
    }
};

TEST_F(PlayerManagerTest, AddingAListedIdReturnsTheListedEntry) {
    // A separate entry with the local player's id. AddPlayer must hand back the listed entry and
    // leave the list alone, otherwise the local run data would be replaced.
    std::shared_ptr<PlayerEntry> twin = manager->MakeEntry(PlayerManager::AccountID);
    PlayerEntry& listed = manager->AddPlayer(twin);
    EXPECT_EQ(&listed, manager->GetMyPlayer());
    EXPECT_EQ(manager->players.size(), 1u);
    EXPECT_TRUE(manager->GetMyPlayer()->IsMine());
    EXPECT_EQ(PlayerRunData::GetLocal(), local);
}

// An id is 10000 plus the list size before adding. With only the local player listed that is
// 10001, then 10002; after both are removed the size is 1 again and 10001 is reused.
TEST_F(PlayerManagerTest, BotIdsFollowTheListSize) {
    std::vector<int64_t> ids;
    for (int i = 0; i < 2; ++i)
        ids.push_back(manager->InitPlayer()->AccountID);
    manager->RemovePlayer(10001);
    manager->RemovePlayer(10002);
    ids.push_back(manager->InitPlayer()->AccountID);
    EXPECT_EQ(ids, (std::vector<int64_t>{10001, 10002, 10001}));
    EXPECT_FALSE(manager->GetPlayer(10001)->IsMine());
}

TEST_F(PlayerManagerTest, ABotAddedAfterRemovingAnEarlierOneKeepsTheOthersData) {
    manager->InitPlayer();
    PlayerEntry* kept = manager->InitPlayer();
    ASSERT_EQ(kept->AccountID, 10002);
    // A value no fresh run starts with, so a reset would show.
    kept->RunData->Materials = 99;
    manager->RemovePlayer(10001);
    PlayerEntry* added = manager->InitPlayer();
    // Two entries remain, so the size alone would suggest 10002; as that id is taken, the next one
    // is tried.
    EXPECT_EQ(added->AccountID, 10003) << "10002 is still listed";
    EXPECT_NE(added, kept);
    EXPECT_EQ(manager->players.size(), 3u);
    EXPECT_EQ(manager->GetPlayer(10002)->RunData->Materials, 99) << "the listed bot was not reset";
}

/// Names every bot alike, so a test can tell the port's name from any other.
class FixedNames final : public RandomNamesPort {
public:
    std::string GetRandomName() override { return "Moth"; }
};

TEST_F(PlayerManagerTest, BotsAreNamedThroughTheNamesPortAndUnnamedWithoutIt) {
    {
        engine::LogCapture log;
        EXPECT_EQ(manager->InitPlayer()->Name, "");
        EXPECT_TRUE(log.Contains("no nickname table", engine::LogLevel::WARNING));
    }
    Port<RandomNamesPort>::Install(std::make_unique<FixedNames>());
    EXPECT_EQ(manager->InitPlayer()->Name, "Moth");
    // The port is shared by the whole process, so leaving the fake installed would name bots in
    // later tests.
    Port<RandomNamesPort>::Reset();
}

TEST_F(PlayerManagerTest, ABotGetsACopyOfItsCharacterAndNoWeaponWithoutFirstWeapons) {
    PlayerEntry* bot = manager->InitPlayer();
    ASSERT_NE(bot, nullptr);
    EXPECT_NE(bot->Character, GameData::Instance()->AllCharacter[0]) << "a copy, not the shared card";
    EXPECT_EQ(bot->Character->CardNumber, 1001);
    EXPECT_TRUE(bot->RunData->Weapons.empty());
    EXPECT_EQ(bot->RunData->Items.size(), 1u) << "the character is listed as an item";
}

TEST_F(PlayerManagerTest, ALiveBotHasTenfoldHealthAndTheWeaponsOfTheWave) {
    AppState::Instance().Mode = PlayMode::Live;
    // The wave has to be set before InitPlayer, which hands out the weapons.
    PlayerRunData::CurrentWave = 0;
    PlayerEntry* bot = manager->InitPlayer();
    ASSERT_NE(bot, nullptr);
    // Ten times the usual starting maximum of 10.
    EXPECT_EQ(bot->RunData->GetInt("stat_max_hp"), 100);
    ASSERT_EQ(bot->RunData->Weapons.size(), 2u) << "the piece that is no number is skipped";
    EXPECT_EQ(bot->RunData->Weapons[0]->CardNumber, 3);
    EXPECT_EQ(bot->RunData->Weapons[1]->CardNumber, 7);
    PlayerRunData::CurrentWave = 1;
    // Cleared first, so the check below sees only what the second wave's entry adds.
    bot->RunData->RemoveAllWeapons();
    manager->AIPlayerAddWeapon(*bot);
    EXPECT_TRUE(bot->RunData->Weapons.empty()) << "an empty string gives nothing";
}

}  // namespace

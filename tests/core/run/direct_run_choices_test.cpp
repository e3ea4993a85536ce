/*
 * Checks which difficulty, character and weapon DirectRunChoices picks for a run. The fixture
 * fills one GameData with four difficulties, and each test adds what else it needs. Part of the
 * input is global state: the unlocks in PlayerPrefs, the mode in AppState and
 * PlayerRunData::IsEndless, which the choice may also write.
 */
#include "core/run/direct_run_choices.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "combat/cards/difficulty_card.h"
#include "core/content/game_data.h"
#include "core/framework/app_state.h"
#include "core/run/player_entry.h"
#include "core/run/player_manager.h"
#include "core/run/player_run_data.h"
#include "engine/io/player_prefs.h"
#include "tests/core/run/run_fixture.h"
#include "tests/core/run/test_content.h"

namespace {

/// Four difficulties, of which the stored progress unlocks the ones a test names.
class DirectRunChoicesTest : public test::RunTest {
protected:
    DirectRunChoicesTest() {
        for (int level = 0; level < 4; ++level) {
            auto card = std::make_shared<DifficultyCard>();
            card->DifficultyLevel = level;
            card->ItemName = "Danger" + std::to_string(level);
            data.AllDifficulty.push_back(card);
        }
    }

    // The key is the card's ItemName plus "_LOCK", so the level must be 0 to 3 to name a card of
    // the fixture.
    void Unlock(int level) { engine::PlayerPrefs::SetInt("Danger" + std::to_string(level) + "_LOCK", 1); }

    GameData data;
};

TEST_F(DirectRunChoicesTest, ASingleRunPlaysTheHardestUnlockedDifficultyAndTheOthersTheLast) {
    EXPECT_EQ(DirectRunChoices::ChooseDifficulty(data), 0) << "nothing unlocked yet";
    Unlock(1);
    Unlock(2);
    EXPECT_EQ(DirectRunChoices::ChooseDifficulty(data), 2);
    // Level 3 was not unlocked, so index 3 shows that these modes ignore the stored progress.
    for (PlayMode mode : {PlayMode::Cooperation, PlayMode::Live}) {
        AppState::Instance().Mode = mode;
        EXPECT_EQ(DirectRunChoices::ChooseDifficulty(data), 3) << "as the lobby takes";
    }
}

TEST_F(DirectRunChoicesTest,
       TheLocalPlayerGetsTheQuickestRangedStartOfAnUnlockedCharacterAndKeepsTheEndlessChoiceOutsideLive) {
    auto slow = test::MakeWeapon(1, "Slow", AttackType::SHOOT, {});
    slow->Stats->coolDown = 60;
    auto quick = test::MakeWeapon(2, "Quick", AttackType::SHOOT, {});
    quick->Stats->coolDown = 20;
    // With a cooldown of 1 the blade would win on speed alone; its THRUST type has to rule it out.
    auto blade = test::MakeWeapon(3, "Blade", AttackType::THRUST, {});
    blade->Stats->coolDown = 1;
    auto quickest = test::MakeWeapon(4, "Quickest", AttackType::SHOOT, {});
    quickest->Stats->coolDown = 5;
    // The third character is still locked.
    for (const auto& weapons : {std::vector{slow, blade}, std::vector{quick}, std::vector{quickest}}) {
        auto character = std::make_shared<CharacterCard>();
        character->FirstWeapons = weapons;
        // Read before the push_back, so the sizes 0, 1 and 2 give true, true and false; true means
        // unlocked.
        character->DefaultLockState = data.AllCharacter.size() < 2;
        data.AllCharacter.push_back(character);
    }
    for (PlayMode mode : {PlayMode::Single, PlayMode::Live}) {
        AppState::Instance().Mode = mode;
        // Set again in each pass, since the flag is both input and result.
        PlayerRunData::IsEndless = true;
        PlayerEntry& mine = DirectRunChoices::Choose(*manager, data);
        EXPECT_EQ(mine.RunData->Character, data.AllCharacter[1]);
        ASSERT_EQ(mine.RunData->Weapons.size(), 1u);
        EXPECT_EQ(mine.RunData->Weapons.front(), quick);
        EXPECT_EQ(PlayerRunData::IsEndless, mode != PlayMode::Live);
    }
}

}  // namespace

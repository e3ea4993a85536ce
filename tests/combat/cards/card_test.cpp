#include <gtest/gtest.h>

#include <memory>

#include "combat/cards/character_card.h"
#include "combat/cards/difficulty_card.h"
#include "combat/cards/prop_card.h"
#include "core/framework/client_static_config.h"
#include "core/run/player_run_data.h"
#include "engine/io/player_prefs.h"
#include "tests/core/run/run_fixture.h"
#include "tests/core/run/test_content.h"

namespace {

class CardTest : public test::RunTest {
protected:
    void SetAdsNeeded(int count) {
        ClientStaticConfig config;
        config.CharacterADNumber = count;
        ClientStaticConfig::SetInstance(config);
    }
};

TEST_F(CardTest, ACharacterUnlocksByDefaultByPreferenceOrByAds) {
    auto hero = test::MakeCharacter(1, {});
    hero->DefaultLockState = false;
    SetAdsNeeded(0);
    EXPECT_FALSE(hero->IsLock()) << "0 views are not below 0";
    SetAdsNeeded(3);
    hero->SetAdViewCount(2);
    EXPECT_TRUE(hero->IsLock());
    hero->SetAdViewCount(3);
    EXPECT_FALSE(hero->IsLock());
    hero->SetAdViewCount(0);
    engine::PlayerPrefs::SetInt(hero->ItemName + "_LOCK", 1);
    EXPECT_FALSE(hero->IsLock());
    EXPECT_EQ(hero->Level(), -1) << "never played";
    EXPECT_EQ(hero->EndLessLevel(), -1);
    EXPECT_EQ(hero->EndLessDiff(), -1);
}

TEST_F(CardTest, TheMixBonusIsUnlockedOnlyDuringAMixRun) {
    auto bonus = test::MakeItem(PropCard::MIX_BONUS_CARD, {});
    bonus->PropDefaultLock = false;
    PlayerRunData::IsMixRun = true;
    EXPECT_FALSE(bonus->IsLock());
    PlayerRunData::IsMixRun = false;
    EXPECT_TRUE(bonus->IsLock());
}

TEST_F(CardTest, DifficultyZeroIsNeverLocked) {
    DifficultyCard easy;
    easy.ItemName = "Easy";
    DifficultyCard hard;
    hard.ItemName = "Hard";
    hard.DifficultyLevel = 1;
    EXPECT_FALSE(easy.IsLock());
    EXPECT_TRUE(hard.IsLock());
    engine::PlayerPrefs::SetInt("Hard_LOCK", 1);
    EXPECT_FALSE(hard.IsLock());
}

TEST_F(CardTest, ApplyingTwiceAppliesTwiceAndStatesFollow) {
    auto card = test::MakeItem(1, {test::MakeEffect("stat_armor", 2)});
    EXPECT_EQ(card->CartState, CardState::Show);
    card->ApplyCardEffects(*local);
    card->ApplyCardEffects(*local);
    EXPECT_EQ(card->CartState, CardState::Equip);
    card->RemoveCardEffects(*local);
    EXPECT_EQ(card->CartState, CardState::Discard);
    EXPECT_EQ(local->GetInt("stat_armor"), 2);
}

TEST_F(CardTest, EffectsTextSkipsEmptyDescriptions) {
    auto silent = test::MakeEffect("stat_armor", 2);
    silent->TextKey = "[EMPTY]";
    auto card = test::MakeItem(1, {silent, silent});
    EXPECT_EQ(card->GetEffectsText(*local), "");
}

}  // namespace

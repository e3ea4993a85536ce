/*
 * Checks the rules a card follows from lock to use. Locks are worked out on demand from the card's
 * own fields, saved preferences, ad views and a static run flag, so a test changes one of those
 * and asks again. Applying and removing effects writes to the local player's run data and moves
 * the card's state. Icons, card events and skill libraries are tested separately.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "combat/cards/character_card.h"
#include "combat/cards/character_card_effect.h"
#include "combat/cards/difficulty_card.h"
#include "combat/cards/prop_card.h"
#include "combat/cards/prop_card_effect.h"
#include "combat/cards/weapon_card_effect.h"
#include "core/framework/client_static_config.h"
#include "core/run/player_run_data.h"
#include "engine/core/log.h"
#include "engine/io/player_prefs.h"
#include "engine/render/sprite.h"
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
    // False here does not unlock the hero; it leaves the decision to the ad views and the saved
    // preference. Views unlock once they are no longer below the needed number, so 2 of 3 stays
    // locked and 3 of 3 opens.
    hero->DefaultLockState = false;
    SetAdsNeeded(0);
    EXPECT_FALSE(hero->IsLock()) << "0 views are not below 0";
    SetAdsNeeded(3);
    hero->SetAdViewCount(2);
    EXPECT_TRUE(hero->IsLock());
    hero->SetAdViewCount(3);
    EXPECT_FALSE(hero->IsLock());
    // Views go back to 0 so that the preference alone can open the lock. Despite its key, a stored
    // _LOCK of 1 means unlocked.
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
    // The flag is static and read when the question is asked, so the same card changes its answer.
    // The test ends with the flag off.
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
    // 2 + 2 - 2: one removal takes back one application, though the state already reads Discard.
    EXPECT_EQ(local->GetInt("stat_armor"), 2);
}

TEST_F(CardTest, EffectsTextSkipsEmptyDescriptions) {
    auto silent = test::MakeEffect("stat_armor", 2);
    silent->TextKey = "[EMPTY]";
    // Two silent effects, so a separator left between them would show.
    auto card = test::MakeItem(1, {silent, silent});
    EXPECT_EQ(card->GetEffectsText(*local), "");
}

TEST_F(CardTest, TheIconIsLoadedOnceKeptAndLoadedAgainAfterARelease) {
    engine::LogCapture log;
    auto card = test::MakeItem(1, {});
    card->IconPath = "shapes/missing";
    EXPECT_EQ(card->Icon(), nullptr);
    EXPECT_TRUE(log.Contains(card->ItemName, engine::LogLevel::ERROR)) << "the failure names the card";
    card->IconPath = "shapes/player";
    const std::shared_ptr<const engine::Sprite> icon = card->Icon();
    ASSERT_NE(icon, nullptr) << "a failed load is tried again";
    // The path now points at nothing, so a sprite can come back only from the card's kept copy;
    // after the release the same path has to fail.
    card->IconPath = "shapes/missing";
    EXPECT_EQ(card->Icon(), icon) << "the loaded icon is kept";
    card->ReleaseCachedAssets();
    EXPECT_EQ(card->Icon(), nullptr) << "a release forgets it";
}

TEST_F(CardTest, AnItemRaisesItsCardEffectAfterItsEffectsAndACharacterDoesNot) {
    auto item = test::MakeItem(1, {test::MakeEffect("stat_armor", 2)});
    auto hero = test::MakeCharacter(2, {});
    std::vector<int> armorSeen;
    for (CardBase* card : {static_cast<CardBase*>(item.get()), static_cast<CardBase*>(hero.get())}) {
        card->CardEffect = std::make_shared<engine::Event<>>();
        // Reads armour at the moment the event is raised: 2 shows the item's effects were already
        // in, and a single entry shows the hero's bound event stayed silent.
        card->CardEffect->Add([&] { armorSeen.push_back(local->GetInt("stat_armor")); });
    }
    item->ApplyCardEffects(*local);
    hero->ApplyCardEffects(*local);
    EXPECT_EQ(armorSeen, std::vector<int>{2});
    test::MakeItem(3, {})->ApplyCardEffects(*local);  // no listeners bound: nothing to raise
    EXPECT_EQ(armorSeen.size(), 1u);
}

TEST_F(CardTest, OnlyAnItemsCardEffectAssetMakesASkillLibrary) {
    engine::LogCapture log;
    CharacterCardEffect character;
    WeaponCardEffect weapon;
    PropCardEffect prop;
    for (CardEffectBase* asset : {static_cast<CardEffectBase*>(&character), static_cast<CardEffectBase*>(&weapon),
                                  static_cast<CardEffectBase*>(&prop)}) {
        // Of the three kinds the prop alone gets a library, and it starts empty. Looking up a
        // skill without a library logs an error and gives nothing; an unknown name in a library
        // gives nothing too.
        asset->InitSkillLibrary();
    }
    EXPECT_FALSE(character.SkillLibrary.has_value());
    EXPECT_FALSE(weapon.SkillLibrary.has_value());
    EXPECT_FALSE(character.FindSkill("Heal").has_value());
    EXPECT_TRUE(log.Contains("no skill library", engine::LogLevel::ERROR));

    ASSERT_TRUE(prop.SkillLibrary.has_value());
    EXPECT_TRUE(prop.SkillLibrary->empty());
    std::vector<int> healed;
    prop.SkillLibrary->emplace("Heal", [&](CardBase& card) { healed.push_back(card.CardNumber); });
    std::optional<CardEffectBase::Skill> skill = prop.FindSkill("Heal");
    ASSERT_TRUE(skill.has_value());
    auto item = test::MakeItem(7, {});
    (*skill)(*item);
    EXPECT_EQ(healed, std::vector<int>{7});
    EXPECT_FALSE(prop.FindSkill("Burn").has_value());
}

}  // namespace

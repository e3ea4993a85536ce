/*
 * Plays the choice page as a player would, tapping cards and pressing buttons by object name, then
 * checks what that leaves in the page, the run data and the recorded lobby and service calls.
 * page->Step is 0 while characters are offered, 1 for weapons and 2 for what follows: a single run
 * picks a difficulty there, while Cooperation and Live end on a ready mark. Run flags and static
 * config are mostly set before Open, because the page acts on them while opening; run stats that
 * filter weapons go in after Open and before the character is confirmed.
 */
#include "ui/menus/ui_choice_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "combat/cards/difficulty_card.h"
#include "combat/cards/prop_card.h"
#include "combat/cards/weapon_card.h"
#include "combat/text/game_ui_text.h"
#include "core/framework/client_static_config.h"
#include "core/framework/prefs_store.h"
#include "core/run/game_manager.h"
#include "engine/core/log.h"
#include "engine/io/localizer.h"
#include "engine/io/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "tests/ui/menus/select_page_fixture.h"

namespace {

// Card numbers of the characters the tests tap or look up. Weapon numbers such as 2001 and
// difficulty numbers such as 5000 are written out where they are used.
constexpr int WANDERER = 1001;
constexpr int BRAWLER = 1002;
constexpr int RANGER = 1003;
constexpr int SPEEDSTER = 1009;
constexpr int KNIGHT = 1010;
constexpr int HERMIT = 1036;
constexpr int SOLDIER = 1013;

class UIChoicePageTest : public test::SelectPageTest {
protected:
    // Null entries are skipped, so a list with an empty slot can be searched without dereferencing
    // it.
    static bool Holds(const CardList& items, int number) {
        return std::ranges::any_of(items, [number](const auto& card) { return card && card->CardNumber == number; });
    }
    // Keeps order and duplicates, so a comparison with ShownCards() also checks the sequence. Each
    // entry must be non-null.
    static std::vector<int> Numbers(const std::vector<std::shared_ptr<WeaponCard>>& weapons) {
        std::vector<int> numbers;
        for (const auto& weapon : weapons)
            numbers.push_back(weapon->CardNumber);
        return numbers;
    }
    // Takes the level, not the card number: Unlock(2) writes 1 under "Txt_Difficulty_2_LOCK",
    // which opens card 5002.
    static void Unlock(int difficulty) {
        engine::PlayerPrefs::SetInt(fmt::format("Txt_Difficulty_{}_LOCK", difficulty), 1);
    }
    bool SelectInteractable(const engine::Ref<UICardBase>& view) const { return view->SelectBtn->IsInteractable(); }
    /// The Wanderer and his first weapon, up to the difficulty step.
    void ReachDifficulty() {
        Choose(WANDERER, "CharacterCardSelect");
        Choose(2001, "WeaponCardSelect");
        // A failed ASSERT returns from this helper only; the calling test carries on after it.
        ASSERT_EQ(page->Step, 2);
    }
    /// The starting weapons filtered out by the run data, as a character's effects would.
    void BarAllWeapons() {
        Local().SetInt("no_melee_weapons", 1);
        Local().SetInt("no_ranged_weapons", 1);
    }
};

TEST_F(UIChoicePageTest, ASingleRunGoesFromCharacterToWeaponToDifficultyAndStarts) {
    Open();
    EXPECT_EQ(page->Title->GetText(), GameUIText::GetCharacterSelectionText());
    EXPECT_FALSE(Shown("ChoiceBack"));
    // The lobby is initialised in a single run too, but told not to show; Cooperation passes true
    // instead.
    EXPECT_EQ(lobby->calls, (std::vector<std::string>{"Show(false)", "Init"}));
    Choose(WANDERER, "CharacterCardSelect");
    EXPECT_EQ(page->Step, 1);
    EXPECT_EQ(Local().Character, Character(WANDERER));
    EXPECT_EQ(page->Title->GetText(), GameUIText::GetWeaponSelectionText());
    EXPECT_TRUE(Shown("ChoiceBack"));
    EXPECT_TRUE(Shown("EndLessToggle"));
    EXPECT_FALSE(Shown("MixToggle"));
    // The comparison is ordered, so this also fixes the sequence of the tiles.
    EXPECT_EQ(ShownCards(), (std::vector<int>{2001, 2011, 2121, 2021}));

    Choose(2011, "WeaponCardSelect");
    EXPECT_EQ(page->Step, 2);
    EXPECT_EQ(Local().StartingWeapon->CardNumber, 2011);
    EXPECT_EQ(page->Title->GetText(), GameUIText::GetDifficultySelectionText());
    EXPECT_FALSE(Shown("ChoiceRandom"));
    EXPECT_EQ(ShownCards().size(), Data().AllDifficulty.size());
    // The tap only puts the card on view, which lets its label be read before the press below
    // confirms it and starts the run.
    TapCard(5000);
    EXPECT_EQ(page->DifficultCard->ItemName->GetText(), GameUIText::GetDangerText(0));
    Press("DifficultCardSelect");
    EXPECT_TRUE(Shown("LoadPage"));
    EXPECT_FALSE(Shown("ChoiceBack"));
    EXPECT_EQ(Local().Difficulty->CardNumber, 5000);
    EXPECT_EQ(GameManager::GameDifficulty, 0);
    // The event joins the play mode, then Normal or EndLess, then Normal or MixRun.
    EXPECT_EQ(services->events.back(), "EnterGame Single_Normal_Normal");
    // The scene change lands on the next frame, so one has to run before the active scene is read.
    // This Step() is the fixture's, not the page's Step counter.
    Step();
    EXPECT_EQ(engine.Scenes().GetActiveScene()->Name(), UIChoicePage::RUN_SCENE);
}

TEST_F(UIChoicePageTest, TheDifficultyIsAppliedOnceWhateverWasChosenBefore) {
    Unlock(1);
    Unlock(2);
    // A mix run puts a confirmation between the difficulty and the start, which gives the test a
    // point at which to back out of 5001.
    PlayerRunData::IsMixRun = true;
    Open();
    Choose(WANDERER, "CharacterCardSelect");
    // The second character is the mix partner; it does not replace the first.
    Choose(RANGER, "CharacterCardSelect");
    Choose(2001, "WeaponCardSelect");
    // Read after both characters and the weapon are confirmed, so that any later change comes from
    // the difficulty.
    const int before = Local().GetInt("enemy_health");
    Choose(5001, "DifficultCardSelect");
    ASSERT_TRUE(page->MixModeTips->IsShown());
    Press("MixTipsBack");
    EXPECT_EQ(Local().GetInt("enemy_health"), before) << "nothing applied while choosing";
    // Goes from step 2 back to step 1, so another weapon can be taken without choosing the two
    // characters again.
    Press("ChoiceBack");
    Choose(2011, "WeaponCardSelect");
    Choose(5002, "DifficultCardSelect");
    Press("MixTipsEnter");
    EXPECT_EQ(Local().Difficulty->CardNumber, 5002);
    // Exactly one effect is expected on top of the earlier value. Applying 5002 both on its own
    // press and on MixTipsEnter would add d_2_health twice.
    EXPECT_EQ(Local().GetInt("enemy_health"), before + Data().FindEffect("d_2_health")->value);
    EXPECT_EQ(GameManager::GameDifficulty, 2);
}

TEST_F(UIChoicePageTest, BackUndoesEachStepAndClearsWhatItConfirmed) {
    Open();
    ReachDifficulty();
    // Counted with the chosen weapon already in the list, so going back has to remove exactly one.
    const size_t weapons = Local().Weapons.size();
    Press("ChoiceBack");
    EXPECT_EQ(page->Step, 1);
    EXPECT_EQ(page->ChosenWeapon, nullptr);
    EXPECT_EQ(Local().Weapons.size(), weapons - 1);
    EXPECT_TRUE(SelectInteractable(page->WeaponCard));
    EXPECT_FALSE(page->DifficultCard->IsActive());
    Press("ChoiceBack");
    EXPECT_EQ(page->Step, 0);
    EXPECT_EQ(page->ChosenCharacter, nullptr);
    EXPECT_EQ(Local().Character, nullptr);
    // The character's own item has to leave with him, not just the Character pointer.
    EXPECT_TRUE(Local().Items.empty());
    EXPECT_TRUE(SelectInteractable(page->CharacterCard));
    EXPECT_FALSE(page->WeaponCard->IsActive());
    EXPECT_FALSE(Shown("ChoiceBack"));
    EXPECT_TRUE(Shown("MixToggle"));
    Choose(RANGER, "CharacterCardSelect");
    // A confirmed character brings one item. A count of 2 here would mean the Wanderer's was still
    // in the list.
    EXPECT_EQ(Local().Items.size(), 1u) << "the first character left nothing behind";
}

// One way of filtering out the whole weapon list. The stats are written to the run data as they
// stand, and the name becomes the test's suffix, so it must be unique and a valid identifier part.
struct BarCase {
    const char* name;
    std::vector<std::pair<const char*, int>> stats;
};

class PassedOverWeaponTest : public UIChoicePageTest, public ::testing::WithParamInterface<BarCase> {};

// With nothing to offer at step 1 the page goes from 0 straight to 2. Back must then skip step 1
// as well, or the player would land on an empty weapon list.
TEST_P(PassedOverWeaponTest, ACharacterWithNoAllowedWeaponGoesToTheDifficultyWhereBackReturnsToTheCharacters) {
    Open();
    // Set before the character is confirmed, because that press decides whether there is a weapon
    // step at all.
    for (const auto& [key, value] : GetParam().stats)
        Local().SetInt(key, value);
    Choose(WANDERER, "CharacterCardSelect");
    EXPECT_EQ(page->Step, 2);
    EXPECT_EQ(page->Title->GetText(), GameUIText::GetDifficultySelectionText());
    EXPECT_TRUE(Shown("ChoiceBack")) << "the player is not stranded";
    // Starts here so that only warnings logged while going back are counted.
    engine::LogCapture log;
    Press("ChoiceBack");
    EXPECT_EQ(log.Count(engine::LogLevel::WARNING), 0) << "no weapon to take off";
    EXPECT_EQ(page->Step, 0);
    EXPECT_EQ(page->Title->GetText(), GameUIText::GetCharacterSelectionText());
    EXPECT_TRUE(Shown("ChoiceRandom"));
    EXPECT_EQ(Local().Character, nullptr);
    EXPECT_EQ(page->ChosenCharacter, nullptr);
    EXPECT_TRUE(SelectInteractable(page->CharacterCard));
}

// The Wanderer has weapons of both families, so it takes both melee and ranged flags to leave him
// none. The tier floor and the tier ceiling each do it alone, from opposite sides.
INSTANTIATE_TEST_SUITE_P(Filters, PassedOverWeaponTest,
                         ::testing::Values(BarCase{"NoMeleeNoRanged",
                                                   {{"no_melee_weapons", 1}, {"no_ranged_weapons", 1}}},
                                           BarCase{"TierFloorAbove", {{"min_weapon_tier", 2}}},
                                           BarCase{"TierCeilingBelow", {{"max_weapon_tier", 0}}}),
                         [](const auto& param) { return std::string(param.param.name); });

// Of the usual 2001, 2011, 2121 and 2021 only the third is dropped; the rest keep their order and
// the weapon step is not skipped.
TEST_F(UIChoicePageTest, OneFamilyBarredLeavesTheOther) {
    Open();
    Local().SetInt("no_ranged_weapons", 1);
    Choose(WANDERER, "CharacterCardSelect");
    EXPECT_EQ(ShownCards(), (std::vector<int>{2001, 2011, 2021})) << "2121 shoots";
}

TEST_F(UIChoicePageTest, ALiveRunOffersBotCharactersAndAllowedWeaponsAndMultipliesHealth) {
    // Removed before Open, since the character tiles are built from what has a bot weapon entry at
    // that time.
    std::erase_if(Data().AIWeapon, [](const GameData::AIWeaponConfig& config) { return config.CardNumber == HERMIT; });
    Data().LimitWeaponIds = "2011";
    // Set beforehand to show that opening in Live clears a flag left on.
    PlayerRunData::IsEndless = true;
    Open(PlayMode::Live);
    EXPECT_FALSE(PlayerRunData::IsEndless);
    EXPECT_EQ(TileOf(HERMIT), nullptr) << "no bot weapon set";
    EXPECT_NE(TileOf(WANDERER), nullptr);
    // Worked out before confirming, which changes the stat. The character's effect is added first
    // and the sum is then multiplied: a base of 10, an effect of 5 and a factor of 3 would give
    // 45, not 35.
    const int health = Local().GetInt("stat_max_hp") + Data().FindEffect("c_Wanderer_0")->value;
    Choose(WANDERER, "CharacterCardSelect");
    EXPECT_EQ(Local().GetInt("stat_max_hp"), health * UIChoicePage::LIVE_MAX_HP_FACTOR);
    EXPECT_TRUE(Holds(Local().Items, PropCard::LIVE_CARD));
    EXPECT_EQ(ShownCards(), (std::vector<int>{2001, 2121, 2021})) << "2011 is barred in Live";
    EXPECT_FALSE(Shown("EndLessToggle"));
    Choose(2001, "WeaponCardSelect");
    EXPECT_EQ(page->Step, 2);
    // Step 2 offers no difficulty tiles in Live, and without a back button the ready mark cannot
    // be undone from here.
    EXPECT_FALSE(Shown("ItemParent"));
    EXPECT_FALSE(Shown("ChoiceBack"));
    EXPECT_EQ(lobby->calls.back(), "SetPlayerReady");
}

TEST_F(UIChoicePageTest, InCooperationTheLocalSlotFollowsTheCharacterOnDisplayAndTheLastStepIsTheReadyMark) {
    Open(PlayMode::Cooperation);
    EXPECT_EQ(lobby->calls, (std::vector<std::string>{"Show(true)", "Init"}));
    // Neither tap confirms anything, yet the local player's slot has to follow each one.
    TapCard(RANGER);
    TapCard(WANDERER);
    EXPECT_EQ(PlayerManager::ins->GetMyPlayer()->Character, Character(WANDERER));
    Choose(WANDERER, "CharacterCardSelect");
    Choose(2001, "WeaponCardSelect");
    // The first InitPlayer comes from tapping the Ranger, the second from tapping the Wanderer and
    // the third from Choose. The whole list is compared, so a repeated or missing call fails.
    EXPECT_EQ(lobby->calls, (std::vector<std::string>{"Show(true)", "Init", "InitPlayer(0, 1003)",
                                                      "InitPlayer(0, 1001)", "InitPlayer(0, 1001)", "SetPlayerReady"}));
    EXPECT_EQ(page->Step, 2);
    EXPECT_FALSE(Shown("ItemParent"));
    EXPECT_FALSE(Shown("ChoiceBack"));
    EXPECT_EQ(Local().Difficulty, nullptr) << "no difficulty is chosen here";
}

TEST_F(UIChoicePageTest, AutoReadyFromTheCharacterStepConfirmsACharacterAndAWeaponAndRepeatsNothing) {
    Open(PlayMode::Cooperation);
    page->AutoReady();
    EXPECT_EQ(page->Step, 2);
    ASSERT_NE(Local().Character, nullptr);
    ASSERT_NE(Local().StartingWeapon, nullptr);
    const auto& firsts = Local().Character->FirstWeapons;
    // Which weapon gets picked is left open; it only has to be one of the character's own.
    EXPECT_NE(std::ranges::find(firsts, Local().StartingWeapon), firsts.end());
    EXPECT_EQ(std::ranges::count(lobby->calls, "SetPlayerReady"), 1);
    EXPECT_EQ(PlayerManager::ins->GetMyPlayer()->Character, Local().Character);
    const size_t weapons = Local().Weapons.size();
    // At step 2 further calls must do nothing, or the weapon would be added again and the lobby
    // told twice.
    page->AutoReady();
    page->AutoReady();
    EXPECT_EQ(Local().Weapons.size(), weapons);
    EXPECT_EQ(std::ranges::count(lobby->calls, "SetPlayerReady"), 1);
}

// Only the step still open is filled in: the Ranger was confirmed by hand and must survive, with a
// single weapon added.
TEST_F(UIChoicePageTest, AutoReadyAtTheWeaponStepKeepsTheCharacterAndPicksAWeapon) {
    Open(PlayMode::Live);
    Choose(RANGER, "CharacterCardSelect");
    page->AutoReady();
    EXPECT_EQ(Local().Character, Character(RANGER));
    ASSERT_NE(Local().StartingWeapon, nullptr);
    EXPECT_EQ(Local().Weapons.size(), 1u);
    EXPECT_EQ(lobby->calls.back(), "SetPlayerReady");
}

TEST_F(UIChoicePageTest, AutoReadyNeverConfirmsWhatIsNotPickable) {
    // Five ads are required and none is watched, so a character that starts locked stays locked.
    ClientStaticConfig::Instance().CharacterADNumber = 5;
    // Read these flags the opposite way from their names: false leaves a card locked and true
    // opens it. WeaponDefaultLock below works the same way.
    for (const auto& character : Data().AllCharacter)
        character->DefaultLockState = false;
    Open(PlayMode::Cooperation);
    TapCard(WANDERER);
    // Stops the test here if some tile is still pickable, because AutoReady could then rightly
    // confirm it.
    ASSERT_TRUE(page->PickableTiles.empty());
    page->AutoReady();
    EXPECT_EQ(page->Step, 0);
    EXPECT_EQ(Local().Character, nullptr) << "the locked character on display is not confirmed";

    for (const auto& character : Data().AllCharacter)
        character->DefaultLockState = true;
    // Locked before the character is confirmed, so the weapon step opens with every one of his
    // weapons already locked.
    for (const auto& weapon : Character(WANDERER)->FirstWeapons)
        weapon->WeaponDefaultLock = false;
    Choose(WANDERER, "CharacterCardSelect");
    TapCard(2001);
    page->AutoReady();
    EXPECT_EQ(page->Step, 1);
    EXPECT_TRUE(Local().Weapons.empty()) << "the locked weapon on display is not confirmed";
    EXPECT_EQ(std::ranges::count(lobby->calls, "SetPlayerReady"), 0);
}

TEST_F(UIChoicePageTest, AutoGameStartTakesTheLastDifficulty) {
    Open(PlayMode::Cooperation);
    // Brings the page to step 2 with a character and a weapon, from where the start only lacks a
    // difficulty.
    page->AutoReady();
    page->AutoGameStart();
    EXPECT_EQ(Local().Difficulty, Data().AllDifficulty.back());
    EXPECT_EQ(page->ChosenDifficulty, Data().AllDifficulty.back());
    EXPECT_EQ(GameManager::GameDifficulty, Data().AllDifficulty.back()->Level());
    EXPECT_TRUE(Shown("LoadPage"));
    EXPECT_EQ(services->events.back(), "EnterGame Cooperation_Normal_Normal");
    const int health = Local().GetInt("enemy_health");
    // Starting again would add the difficulty's effects to enemy_health a second time and log a
    // second EnterGame.
    page->AutoGameStart();
    EXPECT_EQ(Local().GetInt("enemy_health"), health) << "a second call starts nothing";
    EXPECT_EQ(std::ranges::count(services->events, "EnterGame Cooperation_Normal_Normal"), 1);
}

TEST_F(UIChoicePageTest, AMixRunPicksTwoCharactersAndOffersBothWeaponSetsOnceEach) {
    PlayerRunData::IsMixRun = true;
    Open();
    EXPECT_TRUE(Shown("MixTips"));
    Choose(BRAWLER, "CharacterCardSelect");
    EXPECT_EQ(page->Step, 0);
    // Between the two picks the step is still 0, so the hidden toggle is what tells this state
    // from a fresh character step.
    EXPECT_FALSE(Shown("MixToggle")) << "mix mode cannot be switched off between the two characters";
    EXPECT_FALSE(page->CharacterCard->IsActive());
    EXPECT_EQ(TileOf(BRAWLER), nullptr);
    EXPECT_EQ(TileOf(SOLDIER), nullptr) << "barred as the Brawler's partner";
    EXPECT_NE(TileOf(WANDERER), nullptr);
    Choose(WANDERER, "CharacterCardSelect");
    EXPECT_EQ(page->Step, 1);
    // The order of picking decides the slots: the first goes to Character, the second to
    // MixCharacter.
    EXPECT_EQ(Local().Character, Character(BRAWLER));
    EXPECT_EQ(Local().MixCharacter, Character(WANDERER));
    EXPECT_TRUE(Holds(Local().Items, PropCard::MIX_BONUS_CARD));
    EXPECT_EQ(page->CharacterCard->Card()->CardNumber, PropCard::MIX_BONUS_CARD);
    // 2001, 2011, 2121 and 2021 are the Wanderer's; 2041 is what the Brawler adds. A weapon found
    // in both sets must not get a second tile.
    EXPECT_EQ(ShownCards(), (std::vector<int>{2001, 2041, 2011, 2121, 2021}));
    // The page's own list of choices has to agree with the tiles, order included.
    EXPECT_EQ(Numbers(page->GetStartingWeaponChoices()), ShownCards());

    Choose(2001, "WeaponCardSelect");
    Choose(5000, "DifficultCardSelect");
    // Choosing the difficulty costs nothing yet. The ticket is spent on MixTipsEnter, when the
    // count goes from 1 to 0, so leaving the confirmation keeps it.
    EXPECT_EQ(PrefsStore::Instance().GetMixModeTicket(), 1);
    Press("MixTipsEnter");
    EXPECT_EQ(PrefsStore::Instance().GetMixModeTicket(), 0);
    EXPECT_EQ(services->events.back(), "EnterGame Single_Normal_MixRun");
}

TEST_F(UIChoicePageTest, BackFromAMixRunsWeaponStepReturnsToTheFirstCharacterWithTheToggle) {
    PlayerRunData::IsMixRun = true;
    Open();
    Choose(BRAWLER, "CharacterCardSelect");
    Choose(WANDERER, "CharacterCardSelect");
    // One press undoes both characters; it does not stop between the first and the second.
    Press("ChoiceBack");
    EXPECT_EQ(page->Step, 0);
    EXPECT_EQ(Local().Character, nullptr);
    EXPECT_EQ(Local().MixCharacter, nullptr);
    EXPECT_TRUE(Shown("MixToggle"));
    EXPECT_NE(TileOf(BRAWLER), nullptr) << "the whole list again";
    // Proves the toggle works again after going back: with mix off, a single character is enough
    // to reach step 1.
    Flip("MixToggle");
    EXPECT_FALSE(PlayerRunData::IsMixRun);
    Choose(RANGER, "CharacterCardSelect");
    EXPECT_EQ(page->Step, 1) << "one character now";
    EXPECT_FALSE(Holds(Local().Items, PropCard::MIX_BONUS_CARD));
}

// openDifficulty is the level that must have been won, bestWon the best win on record, and opens
// whether mix mode may then be switched on.
struct GateCase {
    const char* name;
    int openDifficulty;
    int bestWon;  // -1: no character has won anything
    bool opens;
};

class MixGateTest : public UIChoicePageTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(MixGateTest, MixModeOpensOnceSomeCharacterHasWonTheConfiguredDifficulty) {
    const GateCase& c = GetParam();
    ClientStaticConfig::Instance().OpenMixModeDiff = c.openDifficulty;
    // No win is expressed by writing no entry, since 0 is itself a difficulty level. The win goes
    // to the Knight alone, whom nobody picks here, so a win by any one character has to count.
    if (c.bestWon >= 0) engine::PlayerPrefs::SetInt("Txt_Character_Name_Knight_Level", c.bestWon);
    Open();
    Flip("MixToggle");
    EXPECT_EQ(PlayerRunData::IsMixRun, c.opens);
    // On a refusal the toggle must flip back by itself, or it would show a mode that is not on.
    EXPECT_EQ(page->MixToggle->IsOn(), c.opens);
    EXPECT_EQ(Shown("MixTips"), c.opens);
    EXPECT_EQ(Shown("OpenMixTips"), !c.opens);
    // What follows concerns the refusal message, which is not shown when the gate opens.
    if (c.opens) return;
    const std::array<std::string, 1> danger{GameUIText::GetDangerText(c.openDifficulty)};
    EXPECT_EQ(page->TxtOpenMixTips->GetText(),
              GameUIText::Fill(engine::Localizer::Translate("Txt_GameUI_OpenMix"), danger));
    Press("OpenMixTipsClose");
    EXPECT_FALSE(Shown("OpenMixTips"));
}

// With level 2 required, a best win of 1 is refused while 2 and 4 pass, so the test is "at least".
// A negative requirement passes with no win at all.
INSTANTIATE_TEST_SUITE_P(Gates, MixGateTest,
                         ::testing::Values(GateCase{"NegativeNeverBlocks", -1, -1, true},
                                           GateCase{"NothingWon", 2, -1, false}, GateCase{"LowerWon", 2, 1, false},
                                           GateCase{"ThatWon", 2, 2, true}, GateCase{"HigherWon", 2, 4, true}),
                         [](const auto& param) { return std::string(param.param.name); });

// The gate has to be checked while opening as well as on a flip. Level 3 is required and no win is
// recorded, so the flag set beforehand is cleared and the reason shown.
TEST_F(UIChoicePageTest, AMixFlagLeftFromTheLastRunNeedsTheGateToo) {
    PlayerRunData::IsMixRun = true;
    ClientStaticConfig::Instance().OpenMixModeDiff = 3;
    Open();
    EXPECT_FALSE(PlayerRunData::IsMixRun);
    EXPECT_FALSE(page->MixToggle->IsOn());
    EXPECT_TRUE(Shown("OpenMixTips"));
}

// Here the flag is dropped without the gate's message, and the toggle itself is hidden.
TEST_F(UIChoicePageTest, OutsideSingleThereIsNoMixRun) {
    PlayerRunData::IsMixRun = true;
    Open(PlayMode::Cooperation);
    EXPECT_FALSE(PlayerRunData::IsMixRun);
    EXPECT_FALSE(Shown("MixToggle"));
    EXPECT_FALSE(Shown("MixTips"));
}

TEST_F(UIChoicePageTest, TheLastAdForALockedCharacterUnlocksItsSelectButtonAndRandomPool) {
    ClientStaticConfig::Instance().CharacterADNumber = 2;
    Open();
    UIItemBase* tile = TileOf(SPEEDSTER);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->Icon->GetSprite(), tile->LockSprite);
    Tap(tile->GetSceneObject());
    EXPECT_TRUE(Shown("CharacterRewardAD"));
    EXPECT_EQ(page->LockProgressTxt->GetText(), "0/2");
    EXPECT_FALSE(SelectInteractable(page->CharacterCard));
    // PickableTiles holds references, so the tile is wrapped in one to be counted there.
    const engine::Ref<UIItemBase> ref = *tile;
    EXPECT_EQ(std::ranges::count(page->PickableTiles, ref), 0);

    // The reward is paid at once here, so each press moves the progress by one. At 1 of 2 the
    // character must still be neither selectable nor in the random pool.
    Press("CharacterRewardAD");
    EXPECT_EQ(page->LockProgressTxt->GetText(), "1/2");
    EXPECT_FALSE(SelectInteractable(page->CharacterCard));
    EXPECT_EQ(std::ranges::count(page->PickableTiles, ref), 0);
    Press("CharacterRewardAD");
    EXPECT_FALSE(Character(SPEEDSTER)->IsLock());
    EXPECT_TRUE(SelectInteractable(page->CharacterCard));
    EXPECT_EQ(std::ranges::count(page->PickableTiles, ref), 1);
    // The tile must be redrawn too, as it was showing the lock sprite until now.
    EXPECT_EQ(tile->Icon->GetSprite(), Character(SPEEDSTER)->Icon());
    EXPECT_FALSE(Shown("CharacterRewardAD"));
    EXPECT_EQ(services->kinds, (std::vector<int>{3, 3}));
    // The trailing space is part of the event text; whole strings are compared, so without it the
    // count would be 0.
    EXPECT_EQ(std::ranges::count(services->events, "RewardAD_Buy_Character "), 2);
    // The view already shows the unlocked character, so he can be confirmed without another tap.
    Press("CharacterCardSelect");
    EXPECT_EQ(Local().Character, Character(SPEEDSTER));
}

TEST_F(UIChoicePageTest, AnAdRewardGoesToTheCharacterItWasWatchedFor) {
    ClientStaticConfig::Instance().CharacterADNumber = 1;
    // Keeps the reward back until PayHeldReward(), which leaves time to put another character on
    // view.
    services->holdRewards = true;
    Open();
    TapCard(SPEEDSTER);
    Press("CharacterRewardAD");
    TapCard(KNIGHT);
    // Paid with the Knight on display. Crediting whoever is on view would unlock him, as one ad is
    // enough here.
    services->PayHeldReward();
    EXPECT_FALSE(Character(SPEEDSTER)->IsLock());
    EXPECT_TRUE(Character(KNIGHT)->IsLock());
    EXPECT_EQ(page->CharacterCard->Card(), Character(KNIGHT)) << "the view still shows the other one";
    EXPECT_FALSE(SelectInteractable(page->CharacterCard));
    EXPECT_TRUE(Shown("CharacterRewardAD"));
    EXPECT_EQ(page->LockProgressTxt->GetText(), "0/1");
    const engine::Ref<UIItemBase> speedster = *TileOf(SPEEDSTER);
    // The random pool takes in the newly unlocked tile even though another character is on view.
    EXPECT_EQ(std::ranges::count(page->PickableTiles, speedster), 1);
}

TEST_F(UIChoicePageTest, TheRandomTileShowsAPickableCard) {
    ClientStaticConfig::Instance().CharacterADNumber = 5;
    Open();
    // The draw may differ each time, so it is repeated; one pickable card alone could be luck with
    // locked ones in the list.
    for (int i = 0; i < 8; ++i) {
        Tap(*engine::SceneManager::Get().Find("ChoiceRandom"));
        ASSERT_NE(page->SelectedTile.Get(), nullptr);
        EXPECT_FALSE(page->CharacterCard->Card()->IsLock());
        EXPECT_TRUE(SelectInteractable(page->CharacterCard));
    }
}

TEST_F(UIChoicePageTest, AnEndlessSingleRunWithoutMixIsLabelledSo) {
    Open();
    Choose(WANDERER, "CharacterCardSelect");
    // Flipped at the weapon step, where the toggle is on show.
    Flip("EndLessToggle");
    EXPECT_TRUE(PlayerRunData::IsEndless);
    Choose(2001, "WeaponCardSelect");
    Choose(5000, "DifficultCardSelect");
    // Without mix there is no confirmation in between: the press on the difficulty enters the
    // game.
    EXPECT_EQ(services->events.back(), "EnterGame Single_EndLess_Normal");
}

TEST_F(UIChoicePageTest, TheMenuButtonLeavesForTheMenu) {
    // The scene has to be registered under this name before the button asks for it, and the extra
    // Step() below lets the change take effect.
    engine.Scenes().RegisterScene(UIChoicePage::MENU_SCENE, [](engine::Scene& menu) { menu.CreateObject("Menu"); });
    Open();
    Choose(WANDERER, "CharacterCardSelect");
    Press("ChoiceMenu");
    Step();
    EXPECT_EQ(engine.Scenes().GetActiveScene()->Name(), UIChoicePage::MENU_SCENE);
}

}  // namespace

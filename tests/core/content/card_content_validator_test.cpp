/*
 * Feeds small hand-built game data to CardContentValidator and checks the problems it reports. The
 * checks append path and message pairs to a list, which Messages joins into strings for matching.
 * The fixture's data passes CheckCardContent as it stands, so a test spoils or adds something and
 * looks for what that brings up. Covered are effect keys, effects on the wrong cards, empty tiers,
 * weapon class sets and missing translations.
 */
#include "core/content/card_content_validator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "combat/cards/weapon_card.h"
#include "combat/effects/burn_chance_effect.h"
#include "combat/effects/burning_effect.h"
#include "combat/effects/effect.h"
#include "combat/effects/gain_stat_for_every_stat_effect.h"
#include "combat/effects/item_exploding_effect.h"
#include "combat/effects/stat_effect.h"
#include "combat/effects/weapon_stack_effect.h"
#include "combat/items/item_service.h"
#include "core/content/game_data.h"
#include "tests/core/run/test_content.h"

namespace {

using ::testing::Contains;
using ::testing::Field;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

using Problems = CardContentValidator::Problems;

class CardContentValidatorTest : public ::testing::Test {
protected:
    CardContentValidatorTest() {
        // One weapon, item and upgrade for each tier, so no pool is empty. Tier n sits at index n
        // - 1: AllProp[1] is tier 2 and the last element is tier 4.
        for (int tier = 1; tier <= 4; ++tier) {
            data.AllWeapon.push_back(
                test::MakeWeapon(10 + tier, "Gun_" + std::to_string(tier), AttackType::SHOOT, {CardType::Gun}, tier));
            data.AllProp.push_back(test::MakeItem(20 + tier, {}, tier));
            data.AllLevelUpCards.push_back(test::MakeUpgrade(30 + tier, tier));
        }
    }

    std::vector<std::string> Messages(const Problems& problems) {
        std::vector<std::string> messages;
        for (const auto& problem : problems)
            messages.push_back(problem.path + ": " + problem.message);
        return messages;
    }

    GameData data;
};

TEST_F(CardContentValidatorTest, EffectsMustWriteKeysAndListsTheTableHas) {
    auto misspelt = test::MakeEffect("stat_armour", 1);
    // The stat key itself is valid here; what gets reported is EffectKey, which must name a list
    // of effects, and a stat's name is not one.
    auto badList = test::MakeEffect<StatEffect>("stat_armor", 1);
    badList->EffectKey = "stat_armor";
    // StatScaled links the gain to another value, but no step is set here, and without a positive
    // one the link is reported.
    auto noStep = test::MakeEffect<GainStatForEveryStatEffect>("stat_armor", 1);
    noStep->StatScaled = "materials";
    auto fine = test::MakeEffect("stat_armor", 1);
    // The id shows up in a problem's path, so the last check can tell by ["fine"] that this effect
    // was not reported.
    fine->Id = "fine";
    data.AllEffects = {misspelt, badList, noStep, fine};
    Problems out;
    CardContentValidator::CheckCardContent(out, data);
    std::vector<std::string> messages = Messages(out);
    EXPECT_THAT(messages, Contains(HasSubstr("\"stat_armour\" is no integer key")));
    EXPECT_THAT(messages, Contains(HasSubstr("EffectKey: \"stat_armor\" is no effect list")));
    EXPECT_THAT(messages, Contains(HasSubstr("a link needs a positive step")));
    EXPECT_THAT(messages, Not(Contains(HasSubstr("[\"fine\"]"))));
}

TEST_F(CardContentValidatorTest, WeaponEffectsOnCardsThatAreNotWeaponsAreRejectedWithTheirPath) {
    auto burning = test::MakeEffect<BurningEffect>("", 0);
    burning->Id = "lens_burn";
    auto stack = test::MakeEffect<WeaponStackEffect>("", 2);
    stack->Id = "belt_stack";
    auto itemExplosion = test::MakeEffect<ItemExplodingEffect>("explode_on_hit", 0);
    auto burnChance = test::MakeEffect<BurnChanceEffect>("", 0);
    data.AllEffects = {burning, stack, itemExplosion, burnChance};
    // Two effects in one list, so the reported path must carry the right index: the item explosion
    // at 0 is allowed on an item, the burning at 1 is not.
    data.AllProp[1]->Effects = {itemExplosion, burning};
    data.AllProp[2]->Effects = {burnChance};
    data.AllCharacter = {test::MakeCharacter(1001, {stack})};
    // The same two effects on a weapon must bring up nothing. The matcher below wants exactly two
    // messages, so a report from here would fail it.
    data.AllWeapon[0]->Effects = {burning, stack};
    Problems out;
    CardContentValidator::CheckCardContent(out, data);
    EXPECT_THAT(Messages(out), testing::UnorderedElementsAre(
                                   "GameData.AllProp[1].Effects[1]: \"lens_burn\" is a weapon effect (weapon_burning): "
                                   "it never acts on this card",
                                   "GameData.AllCharacter[0].Effects[0]: \"belt_stack\" is a weapon effect "
                                   "(weapon_stack): it never acts on this card"));
}

TEST_F(CardContentValidatorTest, EveryTierNeedsACardOfEachKind) {
    Problems out;
    CardContentValidator::CheckCardContent(out, data);
    EXPECT_THAT(out, IsEmpty());
    data.AllProp.pop_back();
    CardContentValidator::CheckCardContent(out, data);
    EXPECT_THAT(Messages(out), Contains("GameData.AllProp: no item of tier 4: its pool is empty"));
}

TEST_F(CardContentValidatorTest, EveryWeaponClassNeedsAFullSet) {
    ItemService service;
    Problems out;
    CardContentValidator::CheckItemService(out, service, data);
    EXPECT_THAT(Messages(out), Contains("ItemService.Elites: no elite for the elite waves"));
    EXPECT_THAT(Messages(out), Contains("ItemService.Sets: no set for weapon class Gun"));
    service.Sets.push_back(SuitCardEffect{CardType::Gun, std::vector<SetEffects>(3), ""});
    // The checks append to the list, so without this the earlier messages would still be in it.
    out.clear();
    CardContentValidator::CheckItemService(out, service, data);
    EXPECT_THAT(Messages(out), Contains("ItemService.Sets: the set of class Gun has 3 tiers, not 5"));
}

TEST_F(CardContentValidatorTest, EveryShownTermIsNeededInEachLanguage) {
    auto text = test::MakeEffect("stat_armor", 1);
    text->TextKey = "Txt_Effect_Armor";
    auto hidden = test::MakeEffect("stat_armor", 1);
    // This text key marks an effect that shows no text, so it must not count as a term to
    // translate.
    hidden->TextKey = "[EMPTY]";
    data.AllEffects = {text, hidden};
    std::vector<std::string> used = CardContentValidator::UsedTerms(data);
    EXPECT_THAT(used, Contains("Txt_Effect_Armor"));
    EXPECT_THAT(used, Contains("Gun_1"));
    EXPECT_THAT(used, Contains("Txt_Stats_Name_Armor")) << "stat names are shown as arguments";
    EXPECT_THAT(used, Not(Contains("[EMPTY]")));

    CardContentValidator::Terms complete;
    // Each term maps to itself since just its presence counts: "en" has them all and stays silent,
    // "zh-CN" lacks one and brings the single message expected.
    for (const std::string& term : used)
        complete.emplace(term, term);
    CardContentValidator::Terms partial = complete;
    partial.erase("Txt_Effect_Armor");
    Problems out;
    CardContentValidator::CheckTerms(out, data, {{"en", complete}, {"zh-CN", partial}});
    EXPECT_THAT(Messages(out), testing::ElementsAre("i18n/zh-CN: no term \"Txt_Effect_Armor\""));
}

}  // namespace

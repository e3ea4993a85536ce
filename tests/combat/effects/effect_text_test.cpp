/*
 * Compares finished effect sentences with exact expected strings, using a small set of terms made
 * for the test. An effect supplies arguments and signs, which are decorated with plus, percent and
 * colour and then put into the numbered placeholders of its term. One test runs a table of effects
 * through GetText; the other calls EffectTextFormatter directly for its decorations and lookup
 * tables.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat/effects/alien_eyes_effect.h"
#include "combat/effects/chance_stat_damage_effect.h"
#include "combat/effects/effect.h"
#include "combat/effects/effect_text_formatter.h"
#include "combat/effects/exploding_effect.h"
#include "combat/effects/hp_cap_effect.h"
#include "combat/effects/stat_effect.h"
#include "combat/effects/tier_effect.h"
#include "combat/effects/turret_effect.h"
#include "combat/weapons/ranged_weapon_stats.h"
#include "core/run/player_run_data.h"
#include "tests/combat/text_root.h"

namespace {

class EffectTextTest : public test::TextRootTest {
protected:
    EffectTextTest() {
        // Some terms are traps: Braces holds {oops} and a {2} beyond its arguments, Waves jumps
        // from {0} to {3}, and stat_sneaky's name is itself a placeholder. Explode carries its own
        // percent sign.
        UseTerms({
            {"Txt_Stats_Name_MaxHP", "Max HP"},
            {"Txt_GameUI_XPGain", "XP gain"},
            {"Txt_Stats_Name_Armor", "Armor"},
            {"Txt_Effect_DmgWhenHeal", "{0} chance to deal {1} ({2}) damage when healing"},
            {"Txt_Effect_Braces", "{0} makes {oops} and {1} {2}"},
            {"Txt_Effect_Waves", "for {0} turns, {3} waves"},
            {"Txt_Effect_Tier", "tier {0}"},
            {"Txt_Effect_Stat", "{0} {1}: {2}"},
            {"Txt_Effect_HPCap", "health capped at {0}"},
            {"Txt_Effect_Explode", "{0}% to explode"},
            {"Txt_Effect_AlienEyes", "{0} {1} {2} {3} every {4}s"},
            {"Txt_Effect_Turret", "every {0}s"},
            {"stat_sneaky", "{1}"},
        });
        // Sets the base stats, such as the 10 health that two expected strings below rest on.
        data.InitStats();
    }

    PlayerRunData data{std::weak_ptr<PlayerEntry>()};
};

struct TextCase {
    const char* name;
    // A function instead of a ready effect, so each case builds its own and can set the fields of
    // its subclass.
    std::function<std::shared_ptr<Effect>()> make;
    bool colored;
    const char* expected;
};

// Called with two arguments it gives the short sentence of value and stat name, as in "+3 Max HP";
// a term passed as the third replaces that sentence.
std::shared_ptr<Effect> Plain(const char* key, int value, const char* textKey = "") {
    auto effect = std::make_shared<Effect>();
    effect->Key = key;
    effect->value = value;
    effect->TextKey = textKey;
    return effect;
}

TEST_F(EffectTextTest, GoldenDescriptions) {
    const TextCase cases[] = {
        {"a gain is green with a plus", [] { return Plain("stat_max_hp", 3); }, true,
         "<color=#28D121>+3</color> Max HP"},
        {"a loss is red and keeps its own sign", [] { return Plain("stat_max_hp", -2); }, true,
         "<color=red>-2</color> Max HP"},
        {"zero is neutral and still gets its plus", [] { return Plain("stat_max_hp", 0); }, true, "+0 Max HP"},
        {"uncoloured", [] { return Plain("stat_max_hp", 3); }, false, "+3 Max HP"},
        {"percent keys", [] { return Plain("xp_gain", 10); }, true, "<color=#28D121>+10%</color> XP gain"},
        {"the empty key", [] { return Plain("stat_max_hp", 3, "[EMPTY]"); }, true, ""},
        {"a sign fixed by the record",
         [] {
             auto e = Plain("stat_armor", 4);
             // The fixed sign picks the colour alone; the plus still comes from the number, so a
             // value of 4 shows as a red +4.
             e->EffectSign = EffectSign::NEGATIVE;
             return e;
         },
         true, "<color=red>+4</color> Armor"},
        {"custom arguments past the kind's own",
         [] {
             auto e = Plain("stat_armor", 5, "Txt_Effect_Waves");
             // Index 3 lies past the effect's own arguments, and the term skips the slots between.
             // FROM_ARG takes the sign from the filled-in 20, hence green.
             e->CustomArgs.push_back(
                 {3, EffectSign::FROM_ARG, CustomArgValue::MAX_NB_OF_WAVES, CustomArgFormat::USUAL});
             return e;
         },
         true, "for <color=#28D121>5</color> turns, <color=#28D121>20</color> waves"},
        {"a percent custom argument",
         [] {
             auto e = Plain("stat_armor", 25, "Txt_Effect_Tier");
             // PERCENT divides 25 by 100 and adds no percent sign. The result takes the place of
             // argument 0, and NEUTRAL leaves it without colour though colouring is on.
             e->CustomArgs.push_back({0, EffectSign::NEUTRAL, CustomArgValue::VALUE, CustomArgFormat::PERCENT});
             return e;
         },
         true, "tier 0.25"},
        {"braces in a translation stay text", [] { return Plain("stat_armor", 1, "Txt_Effect_Braces"); }, false,
         "1 makes {oops} and Armor {2}"},
        {"an argument that reads like a placeholder is not filled again",
         [] { return Plain("stat_sneaky", 7, "Txt_Effect_Braces"); }, false, "7 makes {oops} and {1} {2}"},
        {"chance damage with its scaled amount and icon",
         [] {
             auto e = std::make_shared<ChanceStatDamageEffect>();
             e->Key = "stat_max_hp";
             e->TextKey = "Txt_Effect_DmgWhenHeal";
             // Half of the 10 maximum health gives the 5; the 50% is shown beside it with the
             // stat's icon.
             e->value = 50;
             e->Chance = 10;
             return std::static_pointer_cast<Effect>(e);
         },
         true,
         "<color=#28D121>10%</color> chance to deal <color=#28D121>5</color> "
         "(<color=#28D121><color=white>50%</color>[9]</color>) damage when healing"},
        {"a tier of one shows no numeral",
         [] {
             auto e = std::make_shared<TierEffect>();
             e->TextKey = "Txt_Effect_Tier";
             // The argument is empty for tier one, so the term's space stays at the end.
             e->value = 1;
             return std::static_pointer_cast<Effect>(e);
         },
         false, "tier "},
        {"a tier of three shows its numeral",
         [] {
             auto e = std::make_shared<TierEffect>();
             e->TextKey = "Txt_Effect_Tier";
             e->value = 3;
             return std::static_pointer_cast<Effect>(e);
         },
         false, "tier Ⅲ"},
        {"an additional-weapon stat with no weapon",
         [] {
             auto e = std::make_shared<StatEffect>();
             e->Key = "stat_armor";
             e->TextKey = "Txt_Effect_Stat";
             e->EffectKey = "additional_weapon_effects";
             e->value = 2;
             return std::static_pointer_cast<Effect>(e);
         },
         false, "+2 Armor: -0%"},
        {"the health cap shows the health while uncapped",
         [] {
             // No cap has been applied, so the text shows the player's health and not the NO_CAP
             // number.
             auto e = std::make_shared<HpCapEffect>();
             e->TextKey = "Txt_Effect_HPCap";
             return std::static_pointer_cast<Effect>(e);
         },
         false, "health capped at +10"},
        {"an explosion chance is floored",
         [] {
             auto e = std::make_shared<ExplodingEffect>();
             e->TextKey = "Txt_Effect_Explode";
             // 25.5 is cut to 25, and the percent sign comes from the term.
             e->Chance = 0.255f;
             return std::static_pointer_cast<Effect>(e);
         },
         false, "25% to explode"},
        {"alien eyes add their cooldown",
         [] {
             auto e = std::make_shared<AlienEyesEffect>();
             e->TextKey = "Txt_Effect_AlienEyes";
             e->value = 2;
             e->WeaponStats = std::make_shared<RangedWeaponStats>();
             e->WeaponStats->damage = 4;
             // A factor of 0.5 prints as 50% with the stat's icon. Its white tag stays although
             // this case asks for no colour, since that flag governs the sign colours.
             e->WeaponStats->ScalingStats = {ScalingStat("stat_range", 0.5f)};
             return std::static_pointer_cast<Effect>(e);
         },
         false, "2 4 1 <color=white>50%[12]</color> every 3s"},
        {"a spawning turret shows whole seconds",
         [] {
             auto e = std::make_shared<TurretEffect>();
             e->TextKey = "Txt_Effect_Turret";
             e->IsSpawning = true;
             e->Stats = std::make_shared<RangedWeaponStats>();
             // Not a count of seconds: 150 prints as a whole 2, without decimals.
             e->Stats->coolDown = 150;
             return std::static_pointer_cast<Effect>(e);
         },
         false, "every 2s"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(c.make()->GetText(data, c.colored), c.expected) << c.name;
}

TEST_F(EffectTextTest, FormatterDecorations) {
    // One fraction serves three calls: xp_gain adds the percent sign by its key, a positive sign
    // colours the number, and an empty sign list leaves it plain.
    std::vector<std::string> args{"1.5"};
    std::vector<EffectSign> signs{EffectSign::POSITIVE};
    EXPECT_EQ(EffectTextFormatter::FormatEffectText("xp_gain", args, signs), "<color=#28D121>1.5%</color> XP gain")
        << "a fraction gets no plus";
    EXPECT_EQ(EffectTextFormatter::FormatEffectText("xp_gain", args, {}), "1.5% XP gain");
    EXPECT_EQ(EffectTextFormatter::FormatEffectText("unknown_key", args, signs), "") << "no translation, no sentence";
    // The plus goes to whole numbers without a minus; text that is no number gets none.
    EXPECT_EQ(EffectTextFormatter::GetSignPrefix("12"), "+");
    EXPECT_EQ(EffectTextFormatter::GetSignPrefix("-3"), "");
    EXPECT_EQ(EffectTextFormatter::GetSignPrefix("word"), "");
    // The result lists the zero-based argument positions to decorate for a text key.
    EXPECT_EQ(EffectTextFormatter::GetPlusArgs("Txt_Effect_MaxMoving"), (std::vector<int>{0, 2}));
    EXPECT_EQ(EffectTextFormatter::GetPercentArgs("Txt_Effect_GiantCritDamage"), (std::vector<int>{0, 1}));
    // Exact sizes of the two lookup tables: adding or removing an entry means changing the number
    // here too.
    EXPECT_EQ(EffectTextFormatter::PlusArgs().size(), 91u);
    EXPECT_EQ(EffectTextFormatter::PercentArgs().size(), 85u);
}

}  // namespace

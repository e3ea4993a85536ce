/*
 * Checks that effect records written in JSON become objects of the right C++ class, chosen by the
 * record's "Kind" string. Most tests hand ContentReader a small inline document and then look at
 * the dynamic type of the result, the fields it received and the issues the reader collected. The
 * test on shipped content differs: it gathers the kinds named on disk and looks each up in the
 * registry without building an effect. Issues carry a path into the document, such as
 * GameData.AllEffects[1].Kind, and an unknown kind still leaves usable data behind.
 */
#include "core/content/effect_kind_registry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "combat/effects/alien_eyes_effect.h"
#include "combat/effects/burn_chance_effect.h"
#include "combat/effects/burning_effect.h"
#include "combat/effects/chance_stat_damage_effect.h"
#include "combat/effects/class_bonus_effect.h"
#include "combat/effects/convert_stat_effect.h"
#include "combat/effects/deal_damage_when_death_effect.h"
#include "combat/effects/deal_damage_when_pickup_gold_effect.h"
#include "combat/effects/exploding_effect.h"
#include "combat/effects/gain_stat_every_killed_enemies_effect.h"
#include "combat/effects/gain_stat_for_every_stat_effect.h"
#include "combat/effects/healing_effect.h"
#include "combat/effects/hp_cap_effect.h"
#include "combat/effects/item_exploding_effect.h"
#include "combat/effects/mix_effect.h"
#include "combat/effects/null_effect.h"
#include "combat/effects/pacifist_effect.h"
#include "combat/effects/projectile_effect.h"
#include "combat/effects/projectiles_on_hit_effect.h"
#include "combat/effects/remove_speed_effect.h"
#include "combat/effects/replace_effect.h"
#include "combat/effects/slow_in_zone_effect.h"
#include "combat/effects/starting_item_effect.h"
#include "combat/effects/stat_effect.h"
#include "combat/effects/stat_gains_modification_effect.h"
#include "combat/effects/stat_with_max_effect.h"
#include "combat/effects/structure_effect.h"
#include "combat/effects/tier_effect.h"
#include "combat/effects/turret_effect.h"
#include "combat/effects/weapon_bonus_effect.h"
#include "combat/effects/weapon_stack_effect.h"
#include "combat/weapons/ranged_weapon_stats.h"
#include "combat/weapons/weapon_stats.h"
#include "core/content/content_reader.h"
#include "core/content/game_data.h"
#include "engine/core/log.h"

namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

/// Every "Kind" given to an effect record in a JSON document under `root`, with the file that gives it.
std::map<std::string, std::string> KindsNamedUnder(const std::filesystem::path& root) {
    // emplace leaves an existing key alone, so a kind used in several files keeps the file met
    // first. Directory iteration order is unspecified, so the file named in a failure message is
    // one example, not a full list.
    std::map<std::string, std::string> kinds;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream file(entry.path());
        // With exceptions turned off, malformed JSON yields a discarded value instead of throwing.
        // It is not an object, so the next check skips the file.
        nlohmann::json document = nlohmann::json::parse(file, nullptr, false);
        // The is_object test has to come first, and the contains test keeps operator[] from adding
        // a null "AllEffects" member to a document that has none.
        if (!document.is_object() || !document.contains("AllEffects")) continue;
        for (const nlohmann::json& effect : document["AllEffects"])
            kinds.emplace(effect.value("Kind", ""), entry.path().string());
    }
    return kinds;
}

// Wraps `effects`, which must be the text of a whole JSON array, into a GameData document and
// returns the first effect read, or null when there is no data or no effect survived. The GameData
// is destroyed on return, and the shared pointer alone keeps the effect alive, so a test that
// needs FindEffect or several linked records must hold its own data.
std::shared_ptr<Effect> ReadOne(const std::string& effects, std::vector<engine::JsonIssue>* issues = nullptr) {
    ContentReader reader;
    std::unique_ptr<GameData> data = reader.ReadGameData(R"({"AllEffects": )" + effects + "}", "inline");
    // Assigned rather than appended, and done before the result is examined: a vector reused over
    // several calls holds the issues of the last call, even when that call returns null.
    if (issues) *issues = reader.Issues();
    return data && !data->AllEffects.empty() ? data->AllEffects.front() : nullptr;
}

TEST(EffectKindRegistryTest, EveryKindTheShippedContentNamesResolves) {
    std::map<std::string, std::string> named = KindsNamedUnder(MARROWVALE_DATA_DIR);
    // Without this check a data directory holding no effect records would let the loop below pass
    // without testing anything.
    ASSERT_FALSE(named.empty()) << "the shipped content names effect kinds";
    for (const auto& [kind, file] : named)
        EXPECT_NE(EffectKindRegistry::Game().Find(kind), nullptr) << '"' << kind << "\" in " << file;
}

TEST(EffectKindRegistryTest, EachNameMakesItsOwnClass) {
    // The full list of registered kinds: a kind added to the registry needs a row here, or the
    // comparison with Kinds() fails. type_index is used because type_info itself cannot be copied
    // into a map.
    const std::map<std::string, std::type_index> classes = {
        {"Effect", typeid(Effect)},
        {"StatEffect", typeid(StatEffect)},
        {"StatWithMaxEffect", typeid(StatWithMaxEffect)},
        {"StatGainsModificationEffect", typeid(StatGainsModificationEffect)},
        {"ConvertStatEffect", typeid(ConvertStatEffect)},
        {"ChanceStatDamageEffect", typeid(ChanceStatDamageEffect)},
        {"ClassBonusEffect", typeid(ClassBonusEffect)},
        {"GainStatEveryKilledEnemiesEffect", typeid(GainStatEveryKilledEnemiesEffect)},
        {"GainStatForEveryStatEffect", typeid(GainStatForEveryStatEffect)},
        {"HpCapEffect", typeid(HpCapEffect)},
        {"HealingEffect", typeid(HealingEffect)},
        {"PacifistEffect", typeid(PacifistEffect)},
        {"ReplaceEffect", typeid(ReplaceEffect)},
        {"TierEffect", typeid(TierEffect)},
        {"MixEffect", typeid(MixEffect)},
        {"StartingItemEffect", typeid(StartingItemEffect)},
        {"DealDamageWhenDeathEffect", typeid(DealDamageWhenDeathEffect)},
        {"DealDamageWhenPickupGoldEffect", typeid(DealDamageWhenPickupGoldEffect)},
        {"NullEffect", typeid(NullEffect)},
        {"ProjectileEffect", typeid(ProjectileEffect)},
        {"AlienEyesEffect", typeid(AlienEyesEffect)},
        {"ProjectilesOnHitEffect", typeid(ProjectilesOnHitEffect)},
        {"ExplodingEffect", typeid(ExplodingEffect)},
        {"ItemExplodingEffect", typeid(ItemExplodingEffect)},
        {"WeaponStackEffect", typeid(WeaponStackEffect)},
        {"RemoveSpeedEffect", typeid(RemoveSpeedEffect)},
        {"BurnChanceEffect", typeid(BurnChanceEffect)},
        {"BurningEffect", typeid(BurningEffect)},
        {"SlowInZoneEffect", typeid(SlowInZoneEffect)},
        {"StructureEffect", typeid(StructureEffect)},
        {"TurretEffect", typeid(TurretEffect)},
        {"WeaponBonusEffect", typeid(WeaponBonusEffect)},
    };
    // Walking the map gives the names in ascending byte order, from "AlienEyesEffect" to
    // "WeaponStackEffect". The vector comparison below therefore requires Kinds() to report
    // exactly these names in that same order.
    std::vector<std::string> names;
    for (const auto& [name, type] : classes)
        names.push_back(name);
    EXPECT_EQ(EffectKindRegistry::Game().Kinds(), names);
    for (const auto& [name, type] : classes) {
        // The name is spliced between two raw strings, so "TierEffect" gives [{"Id": "e", "Kind":
        // "TierEffect"}].
        std::shared_ptr<Effect> effect = ReadOne(R"([{"Id": "e", "Kind": ")" + name + R"("}])");
        ASSERT_NE(effect, nullptr) << name;
        // typeid on the dereferenced pointer gives the dynamic type and must match exactly. A cast
        // would also accept a class derived from the expected one, hiding a name that is bound to
        // the wrong class.
        EXPECT_EQ(std::type_index(typeid(*effect)), type) << name;
    }
}

// The unknown kind sits at index 1 behind a valid record, and a prop refers to both, so the test
// covers the reported path, the record's removal and the dangling reference together.
TEST(EffectKindRegistryTest, AnUnknownKindFailsWithTheRecordsPath) {
    ContentReader reader;
    // Has to exist before the read, since the warning checked below is logged while reading.
    engine::LogCapture log;
    std::unique_ptr<GameData> data = reader.ReadGameData(R"({
      "AllEffects": [{"Id": "known", "Kind": "NullEffect"}, {"Id": "ghost", "Kind": "GhostEffect"}],
      "AllProp": [{"CardNumber": 7, "Effects": ["known", "ghost"]}]
    })",
                                                         "inline");
    ASSERT_NE(data, nullptr);
    // AllOf inside Contains demands that a single issue has both the path and the quoted kind; two
    // separate issues with one each would not do.
    EXPECT_THAT(reader.Issues(), Contains(AllOf(Field(&engine::JsonIssue::path, "GameData.AllEffects[1].Kind"),
                                                Field(&engine::JsonIssue::message, HasSubstr("\"GhostEffect\"")))));
    EXPECT_TRUE(log.Contains("GameData.AllEffects[1].Kind", engine::LogLevel::WARNING));
    EXPECT_THAT(reader.Issues(), Not(Contains(Field(&engine::JsonIssue::path, "GameData.AllEffects[1].Id"))))
        << "the fields of an unknown kind are not reported one by one";
    EXPECT_THAT(data->AllEffects, ElementsAre(data->FindEffect("known"))) << "the unknown record is left out";
    EXPECT_THAT(data->AllProp.at(0)->Effects, ElementsAre(data->FindEffect("known")));
    // The prop's reference to "ghost" is reported separately. Its index is the position in the
    // JSON list, 1, although the resolved list ends up with one entry.
    EXPECT_THAT(reader.Issues(), Contains(Field(&engine::JsonIssue::path, "GameData.AllProp[0].Effects[1]")));
}

// Kinds built on another kind read the fields of both.
TEST(EffectKindRegistryTest, KindsBuiltOnAnotherReadItsFieldsToo) {
    std::vector<engine::JsonIssue> issues;
    // The cast gives null both when nothing was read and when the effect has another class, so the
    // assertion after it covers either failure.
    auto withMax = std::dynamic_pointer_cast<StatWithMaxEffect>(
        ReadOne(R"([{"Id": "a", "Kind": "StatWithMaxEffect", "EffectKey": "consumable_stats_while_max",
                     "MaxValue": 5, "value": 2}])",
                &issues));
    ASSERT_NE(withMax, nullptr);
    EXPECT_THAT(issues, IsEmpty());
    EXPECT_EQ(withMax->EffectKey, "consumable_stats_while_max");
    EXPECT_EQ(withMax->MaxValue, 5);
    EXPECT_EQ(withMax->value, 2);

    // The JSON names are spelled like the members they fill, including the mixed case of "damage"
    // and "Bounce".
    auto eyes = std::dynamic_pointer_cast<AlienEyesEffect>(ReadOne(
        R"([{"Id": "b", "Kind": "AlienEyesEffect", "WeaponStats": {"damage": 4, "Bounce": 1}, "AutoTargetEnemy": true}])",
        &issues));
    ASSERT_NE(eyes, nullptr);
    EXPECT_THAT(issues, IsEmpty());
    EXPECT_EQ(eyes->WeaponStats->damage, 4);
    EXPECT_EQ(eyes->WeaponStats->Bounce, 1);
    EXPECT_TRUE(eyes->AutoTargetEnemy);

    auto exploding = std::dynamic_pointer_cast<ItemExplodingEffect>(ReadOne(
        R"([{"Id": "c", "Kind": "ItemExplodingEffect", "Chance": 0.25, "WeaponStats": {"damage": 9}}])", &issues));
    ASSERT_NE(exploding, nullptr);
    EXPECT_THAT(issues, IsEmpty());
    EXPECT_FLOAT_EQ(exploding->Chance, 0.25f);
    EXPECT_EQ(exploding->WeaponStats->damage, 9);

    // Uses its own reader instead of ReadOne because the GameData must stay alive for the
    // FindEffect calls below.
    ContentReader reader;
    std::unique_ptr<GameData> data = reader.ReadGameData(R"({"AllEffects": [
      {"Id": "turret", "Kind": "TurretEffect", "Template": "Prefabs/Structures/Turret", "SpawnCooldown": 3,
       "IsSpawning": true, "Effects": ["fire"]},
      {"Id": "fire", "Kind": "BurningEffect", "BurningData": {"Damage": 2}}]})",
                                                         "inline");
    ASSERT_NE(data, nullptr);
    EXPECT_THAT(reader.Issues(), IsEmpty());
    auto turret = std::dynamic_pointer_cast<TurretEffect>(data->FindEffect("turret"));
    ASSERT_NE(turret, nullptr);
    EXPECT_EQ(turret->Template, "Prefabs/Structures/Turret");
    EXPECT_EQ(turret->SpawnCooldown, 3);
    EXPECT_TRUE(turret->IsSpawning);
    // "turret" is listed first and names "fire" before that record appears, so resolving
    // references must not depend on listing order. Pointers are compared, so the turret must hold
    // the same object that FindEffect returns, not an equal copy.
    EXPECT_THAT(turret->Effects, ElementsAre(data->FindEffect("fire"))) << "an effect listed after it";
}

}  // namespace

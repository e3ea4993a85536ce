/*
 * Loads the shipped effects and clones each one, checking that the copy is a separate object of
 * the same dynamic type with the same Key and value, which catches a subclass that inherits Clone
 * without overriding it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeinfo>

#include "combat/effects/effect.h"
#include "core/content/game_data.h"
#include "engine/io/resources.h"
#include "tests/support/process_state.h"

namespace {

TEST(EffectCloneTest, EveryShippedEffectCopiesItselfWithItsKind) {
    const std::string previousRoot = engine::Resources::Root();
    engine::Resources::SetRoot(MARROWVALE_DATA_DIR);
    // Dropped so that Instance loads from the root just set instead of returning data read
    // earlier.
    GameData::Reset();
    const GameData* data = GameData::Instance();
    ASSERT_NE(data, nullptr);
    std::set<std::string> kinds;
    for (const std::shared_ptr<Effect>& effect : data->AllEffects) {
        std::shared_ptr<Effect> copy = effect->Clone();
        ASSERT_NE(copy, effect);
        EXPECT_EQ(typeid(*copy), typeid(*effect)) << effect->Id;
        EXPECT_EQ(copy->Key, effect->Key) << effect->Id;
        EXPECT_EQ(copy->value, effect->value) << effect->Id;
        kinds.insert(typeid(*effect).name());
    }
    EXPECT_GE(kinds.size(), 20u) << "the content covers the effect kinds";
    test::ResetProcessState();
    engine::Resources::SetRoot(previousRoot);
}

}  // namespace

#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

#include "combat/items/item_service.h"
#include "core/content/game_data.h"
#include "core/run/game_manager.h"
#include "core/run/player_entry.h"
#include "core/run/player_manager.h"
#include "core/run/player_run_data.h"
#include "tests/support/engine_fixture.h"

namespace test {

/// A headless engine with a participant list holding the local player, whose run data is fresh. Content
/// singletons are set from code by the tests that need them; the engine fixture forgets them afterwards.
class RunTest : public EngineTest {
protected:
    RunTest() {
        engine::SceneObject& object = Create("PlayerManager");
        manager = &object.AddComponent<PlayerManager>();
        PlayerEntry& mine = manager->InitMyPlayer();
        local = mine.RunData.get();
    }

    /// A bot entry listed after the local one, with fresh run data.
    PlayerRunData& AddBot() {
        PlayerEntry& bot = manager->AddPlayer(manager->MakeEntry(manager->NextBotId()));
        bot.RunData->ResetForRun(false);
        return *bot.RunData;
    }

    PlayerManager* manager = nullptr;
    PlayerRunData* local = nullptr;
};

/// Whether two stat tables hold the same keys with equal values (containers compared by content).
inline ::testing::AssertionResult TablesEqual(const StatTable& a, const StatTable& b) {
    if (a.size() != b.size()) return ::testing::AssertionFailure() << "sizes " << a.size() << " and " << b.size();
    for (const auto& [key, value] : a) {
        auto other = b.find(key);
        if (other == b.end()) return ::testing::AssertionFailure() << "missing key " << key;
        bool same = std::visit(
            [&](const auto& mine) {
                using T = std::decay_t<decltype(mine)>;
                const T* theirs = std::get_if<T>(&other->second);
                if (!theirs) return false;
                if constexpr (std::is_same_v<T, int>) {
                    return mine == *theirs;
                } else {
                    return (mine == nullptr) == (*theirs == nullptr) && (!mine || *mine == **theirs);
                }
            },
            value);
        if (!same) return ::testing::AssertionFailure() << "value of " << key << " differs";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace test

/*
 * Builds analytics label strings on demand from the current run and app state; nothing is cached.
 */
#include "core/run/analytics_labels.h"

#include <fmt/format.h>

#include "combat/cards/character_card.h"
#include "core/framework/app_state.h"
#include "core/framework/game_utils.h"
#include "core/run/game_manager.h"
#include "core/run/player_run_data.h"

std::string AnalyticsLabels::Character() {
    // Without a local participant or a chosen character the name part stays empty, so difficulty 3
    // gives "_3".
    const PlayerRunData* local = PlayerRunData::GetLocal();
    const std::string character = local && local->Character ? local->Character->ItemName : std::string{};
    return fmt::format("{}_{}", character, GameManager::GameDifficulty);
}

std::string AnalyticsLabels::Mode() {
    return fmt::format("{}_{}_{}", GameUtils::EnumName(AppState::Instance().Mode),
                       PlayerRunData::IsEndless ? "EndLess" : "Normal", PlayerRunData::IsMixRun ? "MixRun" : "Normal");
}

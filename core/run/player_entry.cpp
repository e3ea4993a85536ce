/*
 * Defines the destructor where PlayerRunData is complete, as its unique_ptr requires, plus the
 * ownership test.
 */
#include "core/run/player_entry.h"

#include "combat/cards/character_card.h"
#include "core/run/player_manager.h"
#include "core/run/player_run_data.h"

PlayerEntry::PlayerEntry() = default;
PlayerEntry::~PlayerEntry() = default;

bool PlayerEntry::IsMine() const {
    return AccountID == PlayerManager::AccountID;
}

#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/ref.h"

class CharacterCard;
class PlayerController;
class PlayerRunData;

/// One participant of the run: account id, nickname, character, arena controller and run data.
class PlayerEntry final {
public:
    PlayerEntry();
    ~PlayerEntry();
    PlayerEntry(const PlayerEntry&) = delete;
    PlayerEntry& operator=(const PlayerEntry&) = delete;

    /// Whether `AccountID` is the local player's.
    bool IsMine() const;

    int64_t AccountID = 0;
    std::string Name;
    std::shared_ptr<CharacterCard> Character;
    engine::Ref<PlayerController> Controller;
    /// Made by whoever adds the entry (`PlayerManager`), bound to the entry.
    std::unique_ptr<PlayerRunData> RunData;
};

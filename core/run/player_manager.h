#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

class PlayerEntry;

/// The list of every participant (the local player and bots), kept across scene loads for the process.
class PlayerManager final : public engine::Component {
public:
    /// The local player's account id; bots get it plus the list size at their creation, or the next id above
    /// that no listed participant has.
    static constexpr int64_t AccountID = 10000;
    /// The instance, stored when it wakes.
    static inline engine::Ref<PlayerManager> ins;

    void Awake() override;

    /// The local entry, or null while there is none.
    PlayerEntry* GetMyPlayer() const;
    PlayerEntry* GetPlayer(int64_t id) const;
    bool ContainsKey(int64_t id) const { return GetPlayer(id) != nullptr; }
    /// The listed entry with the same id when there is one (nothing added), else the appended entry.
    PlayerEntry& AddPlayer(std::shared_ptr<PlayerEntry> entry);
    void RemovePlayer(int64_t id);
    void ClearPlayer() { players.clear(); }
    /// Drops every entry and creates the local one (stored name, fresh run data).
    PlayerEntry& InitMyPlayer();
    /// Creates and lists one bot: a nickname from the names port, a copy of a random character (in Live mode one
    /// with a bot weapon set), fresh run data and its weapons. Null, logged, when the content has no character to
    /// give it.
    PlayerEntry* InitPlayer();
    /// Gives a Live-mode bot the weapons its character's set lists for the current wave.
    void AIPlayerAddWeapon(PlayerEntry& entry) const;
    /// A new entry with the given id and fresh run data, not yet listed.
    std::shared_ptr<PlayerEntry> MakeEntry(int64_t id) const;
    /// The id a new bot gets: `AccountID` + the list size, moved past ids still listed (a removed bot that was
    /// not the last leaves its successors' ids taken).
    int64_t NextBotId() const;

    std::vector<std::shared_ptr<PlayerEntry>> players;
};

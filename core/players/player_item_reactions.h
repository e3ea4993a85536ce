#pragma once

#include <memory>
#include <string_view>

#include "core/run/player_run_data.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"

class HitBox;
class PlayerController;

/// What a participant's items make of its hits and dodges, and the two item routines that tick on their own: the
/// health lost every second and the ring of alien eyes. Shared by the local player and the bots; its routines
/// run on the player, so they stop with the player's.
class PlayerItemReactions final {
public:
    /// Routine names, so a routine can be stopped or restarted on its own.
    static constexpr std::string_view HP_LOSS_ROUTINE = "HpLossRoutine";
    static constexpr std::string_view ALIEN_EYES_ROUTINE = "AlienEyesRoutine";

    /// Whether the list under `key` holds an entry.
    static bool HasEntries(const PlayerRunData& data, std::string_view key);
    /// The first entry of the list under `key` as a T; none (logged when it is of another kind) otherwise.
    template <class T>
    static std::shared_ptr<T> FirstEntry(const PlayerRunData& data, std::string_view key) {
        std::shared_ptr<EffectList> list = data.GetContainer<EffectList>(key);
        if (!list || list->empty()) return nullptr;
        auto entry = std::dynamic_pointer_cast<T>(list->front());
        if (!entry) engine::Log::Error("PlayerItemReactions: the first entry of \"{}\" is of the wrong kind", key);
        return entry;
    }

    explicit PlayerItemReactions(PlayerController& player) : m_player(player) {}
    PlayerItemReactions(const PlayerItemReactions&) = delete;
    PlayerItemReactions& operator=(const PlayerItemReactions&) = delete;

    /// A wave starts: "lose_hp_per_second" and "alien_eyes" start their routines when the items hold them.
    void StartRoutines(const PlayerRunData& data);
    /// The dodge rewards: "dmg_on_dodge" hits the attacker of `hitBox`, "heal_on_dodge" heals.
    void OnDodged(const PlayerRunData& data, HitBox* hitBox);
    /// A hit removed health: the "explode_on_hit" explosion goes off around the player.
    void ExplodeOnHit(const PlayerRunData& data);

private:
    engine::Routine HpLossRoutine();
    engine::Routine AlienEyesRoutine();

    PlayerController& m_player;
};

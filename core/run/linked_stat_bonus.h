#pragma once

#include <map>
#include <string>
#include <string_view>

class PlayerRunData;
class GainStatForEveryStatEffect;

/// Bonuses that follow another quantity (materials, structures, living enemies, another stat), rebuilt from the
/// owner's "stat_links" list on every recompute. Lives inside its run data.
class LinkedStatBonus final {
public:
    explicit LinkedStatBonus(PlayerRunData& owner);
    LinkedStatBonus(const LinkedStatBonus&) = delete;
    LinkedStatBonus& operator=(const LinkedStatBonus&) = delete;

    /// The bonus × the owner's gain modifier, truncated; 0 for a key outside the fixed set.
    int GetLinkedBonus(std::string_view key) const;
    /// A key outside the fixed set is logged and ignored.
    void AddLinkedBonus(const std::string& key, int amount);
    void ResetLinkedBonuses();
    /// Rebuilds every bonus from the links. A link with `NumberStatScaled` 0 has no step: it is logged and skipped.
    void RecomputeLinkedStats();
    /// The base a link follows now: materials, structures, the match spawner's living enemies (0 while no match
    /// runs) or the permanent + temporary stat.
    static float LinkBase(const PlayerRunData& owner, const GainStatForEveryStatEffect& link);

    bool DependsOnMaterials = false;
    PlayerRunData& Owner;
    std::map<std::string, int, std::less<>> Bonuses;
};

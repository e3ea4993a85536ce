#pragma once

class PlayerRunData;

/// How a bot grows stronger in a run: fixed additions to its stat table when it is made and at every wave, and
/// one weapon bought or upgraded per wave outside Live mode. It stands in for the shopping and levelling the
/// local player does by hand; every addition goes straight into the table, raising no stat-changed event.
class AIPlayerGrowth final {
public:
    /// A new bot's head start: armour and dodge, or in Live mode armour and far less damage.
    static void AddStartingStats(PlayerRunData& data, bool live);
    /// The growth of wave index `wave`: maximum health, armour, dodge, regeneration and life steal by `wave` + 1.
    static void AddWaveEffects(PlayerRunData& data, int wave);
    /// The wave bonus at a wave start after the first: once the regular amount, in Live mode the wave number
    /// times it. Nothing in the first wave.
    static void AddWaveBonus(PlayerRunData& data, int wave, bool live);
    /// A free slot gets a random first weapon of the bot's character; a full one upgrades the lowest weapon that
    /// has a higher tier. Answers whether the weapons changed.
    static bool AddWeaponStep(PlayerRunData& data);
};

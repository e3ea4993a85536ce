#pragma once

class PlayerRunData;

/// What unit rules read of the local player's run data, whoever the unit is ("dodge_cap", the burning and enemy
/// keys, the critical-kill rewards).
class LocalRunData final {
public:
    /// The local player's run data, or a fresh run data's table when there is no local player (menus, tests), so
    /// every key reads its initial value.
    static const PlayerRunData& OrDefaults();
};

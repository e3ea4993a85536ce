#pragma once

class PlayerEntry;

/// What the staged lobby calls back on the selection page that opened it.
class LobbyHost {
public:
    virtual ~LobbyHost() = default;

    /// Completes the player's choices at random where none was made.
    virtual void AutoReady() = 0;
    /// Takes the last difficulty and starts the run.
    virtual void AutoGameStart() = 0;
};

/// What the selection page asks of the staged lobby panel beside it, which sits in a layer above the interface.
/// The panel attaches itself for as long as it lives; until then nothing happens.
class LobbyPanelPort {
public:
    virtual ~LobbyPanelPort() = default;

    /// Shows or hides the whole panel.
    virtual void Show(bool shown) { (void)shown; }
    /// Opens the lobby for `page`, which it calls back while it runs.
    virtual void Init(LobbyHost& page) { (void)page; }
    /// Fills slot `slot` (0: the local player) from `entry`.
    virtual void InitPlayer(int slot, PlayerEntry& entry) {
        (void)slot;
        (void)entry;
    }
    /// Marks the local player ready.
    virtual void SetPlayerReady() {}
};

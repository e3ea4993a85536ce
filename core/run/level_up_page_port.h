#pragma once

/// What the run service asks of the level-up page, which sits in the interface above it. The run scene's page
/// attaches itself while it lives; without one the queues simply wait.
class LevelUpPagePort {
public:
    virtual ~LevelUpPagePort() = default;

    /// True opens the page on the queued boxes and level-ups; it closes itself once both are empty.
    virtual void SetPageActive(bool show) { (void)show; }
    /// `count` level-ups are queued now.
    virtual void UpdateLevelUpTip(int count) { (void)count; }
    /// `count` boxes are queued now; `legendary` for the one just added.
    virtual void UpdateGetBoxTip(int count, bool legendary) {
        (void)count;
        (void)legendary;
    }
    /// Live mode: a level-up during the wave opens the page at once.
    virtual void ShowLevelUpLiveMode() {}
    /// Forgets that the page was opened during the wave.
    virtual void ClearLevelUpLiveMode() {}
};

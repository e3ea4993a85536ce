#pragma once

#include <functional>

/// What the run service asks of the watch-ads-to-buy dialog (the rebirth offer), which sits in the interface
/// above it. The run scene's dialog attaches itself while it lives; without one no offer can open.
class ShareComponent;

class ADBuyUIPort {
public:
    virtual ~ADBuyUIPort() = default;

    /// Whether the dialog is open; true without a dialog, so that no offer waits on one.
    virtual bool IsShown() const { return true; }
    /// Opens the dialog with its counts; `onYes` watches an ad (the dialog stays), `onNo` gives up after it closes.
    virtual void InitADData(int adsNeeded, int adsWatched, int usesLeft, int usesPerRun, std::function<void()> onYes,
                            std::function<void()> onNo) {
        (void)adsNeeded, (void)adsWatched, (void)usesLeft, (void)usesPerRun, (void)onYes, (void)onNo;
    }
    /// Rewrites the counts of the open dialog.
    virtual void UpdateADText(int adsNeeded, int adsWatched, int usesLeft, int usesPerRun) {
        (void)adsNeeded, (void)adsWatched, (void)usesLeft, (void)usesPerRun;
    }
    virtual void Hide() {}
    /// The dialog's share button, or null when it has none.
    virtual ShareComponent* FindShareButton() const { return nullptr; }
};

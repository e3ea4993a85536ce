#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/routine.h"

class ClientConfigDocument;

/// What the game core and the interface ask of the ads and platform services, which sit above them. The services
/// layer installs its implementation at start-up; until then (and in tests that want none) no ad is shown and
/// nothing is counted.
class ServicesPort {
public:
    /// The ad kind of a rewarded video, the one kind that pays its viewer.
    static constexpr int REWARDED_VIDEO = 3;

    virtual ~ServicesPort() = default;

    /// Sets the no-ads flag of the ad pause point.
    virtual void SetNoAds(bool noAds) { (void)noAds; }
    /// Hands the remote configuration document to the ad facade, which sets up the networks it names.
    virtual void InitAdSDK(const ClientConfigDocument& config) { (void)config; }
    /// Asks for an ad of `kind` (0 none, 3 a rewarded video). `onReward` runs once if a rewarded video completes;
    /// `onClose` runs once when the request is over (the ad closed, failed, stayed silent or was replaced by a later
    /// request), at once when nothing was shown, so a caller always gets it. Whether an ad was started.
    virtual bool ShowAD(int kind, std::function<void()> onReward, std::function<void()> onClose = {}) {
        (void)kind;
        (void)onReward;
        if (onClose) onClose();
        return false;
    }
    /// The ad pause point: a routine for the caller to start on its own component, which at the end of the frame
    /// runs `showAd` (which asks `ShowAD` for the pause's kind) unless the no-ads flag holds ads back.
    virtual engine::Routine PlayAD(std::function<void()> showAd);
    /// The daily limit of ads at pauses, at the main menu's start; `today` is the date as text.
    virtual void ApplyDailyLimit(const std::string& today) { (void)today; }
    /// Opens the store channel's games area; nothing where the game runs without a channel (the desktop).
    virtual void EnterLeisureSubject() {}
    /// An analytics event with its label (empty: none).
    virtual void SendEvent(std::string_view id, std::string_view label) {
        (void)id;
        (void)label;
    }
};

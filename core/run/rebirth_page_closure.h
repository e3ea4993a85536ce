#pragma once

#include <functional>
#include <memory>

#include "engine/core/ref.h"

class MainService;

/// One rebirth offer: the death it holds back and the counts it was opened with. Watching enough rewarded videos
/// revives the local player; giving up lets the death go on, and so does a watch whose ad ends without a reward,
/// so that no failed, skipped or silent ad holds the run.
class RebirthPageClosure final : public std::enable_shared_from_this<RebirthPageClosure> {
public:
    RebirthPageClosure(MainService& service, std::function<void()> die);

    /// Opens the dialog; false when it is open already or no revive is left.
    bool Open();
    /// The watch button: asks for a rewarded video, whose reward counts toward the revive.
    void OnWatchAd();
    /// One rewarded video watched: the counts move on, and enough of them revive the player. Nothing once the
    /// offer is over.
    void OnAdRewarded();
    /// The give-up button: time runs again and the death goes on. Nothing once the offer is over.
    void OnGiveUp();
    /// A share that grants a revive: while the local player is dead, the player is revived without spending a
    /// revive of the offer.
    void OnShareRebirth();

    int rebirth_need_ad = 0;

private:
    /// The request of the watch that had seen `rewards` rewards is over: without a new one, the offer is given up.
    void OnAdClosed(int rewards);

    engine::Ref<MainService> m_service;
    std::function<void()> m_die;
    std::function<void()> m_onAdRewarded;
    int m_rewards = 0;
    bool m_open = false;
    bool m_adOn = false;  // its ad was asked for and has not ended yet
};

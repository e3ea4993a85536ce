#pragma once

#include <functional>
#include <memory>

#include "engine/core/ref.h"

class MainService;

/// One rebirth offer: the death it holds back and the counts it was opened with. Watching enough rewarded videos
/// revives the local player; giving up lets the death go on.
class RebirthPageClosure final : public std::enable_shared_from_this<RebirthPageClosure> {
public:
    RebirthPageClosure(MainService& service, std::function<void()> die);

    /// Opens the dialog; false when it is open already or no revive is left.
    bool Open();
    /// The watch button: asks for a rewarded video, whose reward counts toward the revive.
    void OnWatchAd();
    /// One rewarded video watched: the counts move on, and enough of them revive the player.
    void OnAdRewarded();
    /// The give-up button: time runs again and the death goes on.
    void OnGiveUp();

    int rebirth_need_ad = 0;

private:
    engine::Ref<MainService> m_service;
    std::function<void()> m_die;
    std::function<void()> m_onAdRewarded;
};

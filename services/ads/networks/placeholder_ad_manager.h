#pragma once

#include <string>
#include <string_view>

#include "engine/android/message_receiver.h"
#include "engine/core/type_name.h"
#include "services/ads/ad_manager_registry.h"
#include "services/ads/ad_mgr.h"
#include "services/ads/cad_manager.h"

/// What sets one placeholder manager apart from the others.
struct PlaceholderFlags {
    ADSDKType type = ADSDKType::None;
    ::ADStyle style = ::ADStyle::None;
    /// The built-in placement id, replaced by `SetPOSID`.
    std::string_view defaultPosId = {};
    /// `ADShow` of a loaded ad clears the flag (the banners and interstitials; the rewards cannot show).
    bool shows = false;
    /// ... and reports the show to the facade.
    bool showReported = false;
    /// ... and answers true.
    bool showAnswered = false;
    /// `OnADLoadOk` sets the flag.
    bool loadOkSetsLoaded = false;
    /// `OnADLoadOk` reports the load to the facade.
    bool loadOkReported = false;
    /// `ADLoad` with tries left sets the flag.
    bool loadSetsLoaded = false;
    /// `HasCached` answers from the flag; otherwise it is always false.
    bool answersCached = true;
    /// A load failure is an error line of its own, whether or not debugging.
    bool loadFailIsError = false;
    /// The close's debug line tells the completion flag.
    bool closeTellsCompleted = false;
    /// Destroying the manager is logged.
    bool destroyLogged = false;
};

/// What the placeholder managers share that needs no class of its own.
class PlaceholderLines final {
public:
    /// A debug line of a callback, written while `isDebug` is set and only in a debug build.
    static void Debug(bool isDebug, std::string_view line);
    /// `trigger` on the facade, while one exists.
    static void Report(void (ADMgr::*trigger)(ADSDKType, const std::string&), ADSDKType type, std::string_view message);
    /// A finished view handed to the reward listener, while one exists.
    static void HandOverReward(ADSDKType type);
};

/// Base of the DY and WX managers, which have no network behind them: they answer from a flag of their own and
/// report to the facade only from their callbacks, which arrive as Android messages by name. `T` names its
/// differences in `T::FLAGS`.
template <class T>
class PlaceholderADManager : public CADManager<T>, public engine::android::MessageReceiver {
public:
    static void RegisterManager(ADManagerRegistry& registry) { registry.Register<T>(T::FLAGS.type); }

    void Awake() override {
        CADManager<T>::Awake();
        this->GetSceneObject().SetName(engine::TypeName<T>());
    }
    void OnDestroy() override {
        if (T::FLAGS.destroyLogged) engine::Log::Info("销毁插屏AD");
    }

    void SetAPPKEY(const std::string& text) override { appKey = text; }
    void SetPOSID(const std::string& text) override { posId = text; }
    ::ADStyle ADStyle() const override { return T::FLAGS.style; }
    ADSDKType SDKType() const override { return T::FLAGS.type; }
    /// Binds nothing; debug lines are on from now on.
    void InitSDK() override { this->isDebug = true; }
    void ADLoad(const std::string& userId, bool retry) override {
        CADManager<T>::ADLoad(userId, retry);
        if (T::FLAGS.loadSetsLoaded && this->loadTimesLeft >= 1) isLoaded = true;
    }
    /// Never clears the completion flag.
    bool ADShow() override {
        if (!T::FLAGS.shows || !isLoaded) return false;
        isLoaded = false;
        if (T::FLAGS.showReported) OnADShow();
        return T::FLAGS.showAnswered;
    }
    bool HasCached() override { return HasCachedAll(); }
    bool HasCachedAll() override { return T::FLAGS.answersCached && isLoaded; }

    bool ReceiveMessage(std::string_view method, const std::string& text) override {
        using Entry = engine::android::MessageEntry<PlaceholderADManager>;
        static constexpr Entry MESSAGES[] = {
            {"OnADLoadOk", &PlaceholderADManager::OnADLoadOk},
            {"OnADLoadFail", &PlaceholderADManager::OnADLoadFail},
            {"OnADShow", &PlaceholderADManager::OnADShow},
            {"OnADClicked", &PlaceholderADManager::OnADClicked},
            {"OnADComplete", &PlaceholderADManager::OnADComplete},
            {"OnADClose", &PlaceholderADManager::OnADClose},
        };
        return engine::android::Dispatch(*this, MESSAGES, method, text);
    }

    void OnADLoadOk() {
        PlaceholderLines::Debug(this->isDebug, "from android/ios, OnADLoadOk");
        if (T::FLAGS.loadOkSetsLoaded) isLoaded = true;
        if (T::FLAGS.loadOkReported)
            PlaceholderLines::Report(&ADMgr::TriggerADLoadOk, SDKType(), "ADVIDEO_LOAD_SUCCESS");
    }
    void OnADLoadFail(const std::string& message) {
        if (T::FLAGS.loadFailIsError) {
            engine::Log::Error("Banner Load Fail{}", engine::Log::Excerpt(message));
        } else {
            PlaceholderLines::Debug(this->isDebug, engine::Log::Excerpt(message));
        }
        if (this->reportLoadFail) PlaceholderLines::Report(&ADMgr::TriggerADLoadFail, SDKType(), "ADVideoLoadFail");
    }
    void OnADShow() {
        PlaceholderLines::Debug(this->isDebug, "from android/ios, OnADShow");
        PlaceholderLines::Report(&ADMgr::TriggerADShow, SDKType(), "ADVIDEO_SHOW");
    }
    void OnADClicked() { PlaceholderLines::Debug(this->isDebug, "from android/ios, OnADClicked"); }
    void OnADComplete() {
        PlaceholderLines::Debug(this->isDebug, "from android/ios, OnADComplete");
        PlaceholderLines::Report(&ADMgr::TriggerADComplete, SDKType(), "ADVideoComplete");
        this->m_IsCompleted = true;
    }
    void OnADClose() {
        if (T::FLAGS.closeTellsCompleted) {
            PlaceholderLines::Debug(this->isDebug, std::string("from android/ios, OnADClose  m_IsCompleted:") +
                                                       (this->m_IsCompleted ? "True" : "False"));
        } else {
            PlaceholderLines::Debug(this->isDebug, "from android/ios, OnADClose");
        }
        PlaceholderLines::Report(&ADMgr::TriggerADClose, SDKType(), "ADVIDEO_CLOSE");
        if (!this->m_IsCompleted) return;
        PlaceholderLines::HandOverReward(SDKType());
        this->m_IsCompleted = false;
    }

    std::string appKey;
    std::string posId{T::FLAGS.defaultPosId};
    bool isLoaded = false;

protected:
    PlaceholderADManager() = default;
};

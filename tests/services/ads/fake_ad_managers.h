#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "services/ads/ad_manager_registry.h"
#include "services/ads/ad_mgr.h"
#include "services/ads/cad_manager.h"
#include "tests/support/engine_fixture.h"

/// Ad managers of networks this game does not build yet, named after their classes of the closed table, that
/// record what they are asked and answer as a test says.
namespace fake {

/// Every call to any fake, oldest first ("KSRewardADMgr ADLoad 2 fresh").
inline std::vector<std::string> journal;

struct Load {
    std::string userId;
    bool retry;
    friend bool operator==(const Load&, const Load&) = default;
};

/// What a fake answers, reachable from its `IADManager` whatever its class.
struct Answers {
    virtual ~Answers() = default;
    bool cached = false;
    bool showAnswer = true;
};

template <class T, ADSDKType TYPE, ::ADStyle STYLE>
class FakeManager : public CADManager<T>, public Answers {
public:
    // How the next manager of the class behaves from its creation on.
    static inline bool throwOnInit = false;
    static inline bool throwOnLoad = false;

    void SetAPPKEY(const std::string& text) override {
        Note("SetAPPKEY " + text);
        appKeys.push_back(text);
    }
    void SetPOSID(const std::string& text) override {
        Note("SetPOSID " + text);
        posIds.push_back(text);
    }
    ::ADStyle ADStyle() const override { return STYLE; }
    ADSDKType SDKType() const override { return TYPE; }
    void InitSDK() override {
        Note("InitSDK");
        if (throwOnInit) throw std::runtime_error("no network");
    }
    void ADLoad(const std::string& userId, bool retry) override {
        CADManager<T>::ADLoad(userId, retry);
        Note("ADLoad " + userId + (retry ? " retry" : " fresh"));
        loads.push_back({userId, retry});
        if (throwOnLoad) throw std::runtime_error("load refused");
    }
    bool ADShow() override {
        Note("ADShow");
        ++shows;
        return this->showAnswer;
    }
    bool HasCached() override {
        Note("HasCached");
        ++cacheTests;
        return this->cached;
    }

    std::vector<std::string> appKeys;
    std::vector<std::string> posIds;
    std::vector<Load> loads;
    int shows = 0;
    int cacheTests = 0;

private:
    void Note(const std::string& call) { journal.push_back(engine::TypeName<T>() + " " + call); }
};

class KSRewardADMgr final : public FakeManager<KSRewardADMgr, ADSDKType::KSReward, ::ADStyle::RewardVideo> {};
class KSFullScreenADMgr final
    : public FakeManager<KSFullScreenADMgr, ADSDKType::KSFullScreen, ::ADStyle::FullScreenVideo> {};
class OppoRewardADMgr final : public FakeManager<OppoRewardADMgr, ADSDKType::OppoAdVideo, ::ADStyle::RewardVideo> {};
class GDTRewardADMgr final : public FakeManager<GDTRewardADMgr, ADSDKType::GDTReward, ::ADStyle::RewardVideo> {};
class GDTInterADMgr final : public FakeManager<GDTInterADMgr, ADSDKType::GDTInter, ::ADStyle::Interstitial> {};
class XMBannerADMgr final : public FakeManager<XMBannerADMgr, ADSDKType::XMBanner, ::ADStyle::Banner> {};
class XMNativeADMgr final : public FakeManager<XMNativeADMgr, ADSDKType::XMNative, ::ADStyle::Native> {};
class MetaAdBannerADMgr final : public FakeManager<MetaAdBannerADMgr, ADSDKType::MetaAdBanner, ::ADStyle::Banner> {};
class GoogleBannerADMgr final : public FakeManager<GoogleBannerADMgr, ADSDKType::GADBanner, ::ADStyle::Banner> {};

/// The fakes as the only built manager classes.
inline ADManagerRegistry Registry() {
    ADManagerRegistry registry;
    registry.Register<KSRewardADMgr>(ADSDKType::KSReward);
    registry.Register<KSFullScreenADMgr>(ADSDKType::KSFullScreen);
    registry.Register<OppoRewardADMgr>(ADSDKType::OppoAdVideo);
    registry.Register<GDTRewardADMgr>(ADSDKType::GDTReward);
    registry.Register<GDTInterADMgr>(ADSDKType::GDTInter);
    registry.Register<XMBannerADMgr>(ADSDKType::XMBanner);
    registry.Register<XMNativeADMgr>(ADSDKType::XMNative);
    registry.Register<MetaAdBannerADMgr>(ADSDKType::MetaAdBanner);
    registry.Register<GoogleBannerADMgr>(ADSDKType::GADBanner);
    return registry;
}

/// A test with the fakes in place of the game's classes and a started facade, as after start-up's first frame.
class AdsTest : public test::EngineTest {
protected:
    AdsTest() {
        journal.clear();
        KSRewardADMgr::throwOnInit = false;
        KSRewardADMgr::throwOnLoad = false;
        ADManagerRegistry::Use(Registry());
        ads = Create("ADMgr").AddComponent<ADMgr>();
        Step();
    }

    ADMgr& Ads() { return *ads.Get(); }

    engine::Ref<ADMgr> ads;
};

}  // namespace fake

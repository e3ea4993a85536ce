#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/framework/client_config_document.h"
#include "core/framework/client_static_config.h"
#include "core/framework/port.h"
#include "core/framework/services_port.h"
#include "engine/android/android_side.h"
#include "engine/android/simulated_ad_networks.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/io/player_prefs.h"
#include "services/ads/ad_mgr.h"
#include "services/ads/ad_mgr_listener.h"
#include "services/analytics/umeng_manager.h"
#include "services/analytics/umeng_sdk_host.h"
#include "services/platform_services.h"

namespace test {

/// The ad services as start-up makes them: the ad facade, reward listener and analytics host in the kept scene,
/// one configuration read by both the facade and the game, the simulated ad networks behind the Android side and
/// the game's own services, with the preferences (and so the analytics records) in a folder of the test's own.
template <class Base>
class AdServicesTest : public Base {
protected:
    static constexpr char BUNDLED_CONFIG[] = "/config/Vantomel/ClientConfig/1.00/ClientDynamicConfig_17.json";

    explicit AdServicesTest(engine::android::SimulatedAdNetworks::Options networks = {})
        : userData(std::filesystem::temp_directory_path() /
                   ("marrowvale-ads-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(userData);
        std::filesystem::create_directories(userData);
        this->engine.AddSystem(std::make_unique<engine::PreferenceStore>((userData / "prefs.db").string()));
        engine::android::SimulatedAdNetworks::Install(engine::android::AndroidSide::Get(), networks);
        PlatformServices::Install();
    }
    ~AdServicesTest() override { std::filesystem::remove_all(userData); }

    static std::string BundledConfig() {
        std::ifstream in(std::string(MARROWVALE_DATA_DIR) + BUNDLED_CONFIG);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    /// Start-up's ad and analytics services on `config`; `throwingSubscriber` puts a listener that throws at
    /// every ad event ahead of everyone else's.
    void StartServices(const std::string& config = BundledConfig(), bool throwingSubscriber = false) {
        engine::SceneObject& kept = this->engine.Scenes().KeptScene().CreateObject("Services");
        ADMgr& ads = kept.CreateChild("ADMgr").template AddComponent<ADMgr>();
        if (throwingSubscriber) {
            for (ADMgr::AdEvent* event : {&ads.OnADLoadOk, &ads.OnADLoadFail, &ads.OnADShow, &ads.OnADClose,
                                          &ads.OnADComplete, &ads.OnADClicked, &ads.OnADSkiped}) {
                event->Add([](ADSDKType, const std::string&) { throw std::runtime_error("a broken listener"); });
            }
        }
        kept.CreateChild("ADMgrListener").template AddComponent<ADMgrListener>();
        engine::SceneObject& analytics = kept.CreateChild("UmengSDKHost");
        analytics.template AddComponent<UmengSDKHost>();
        analytics.template AddComponent<UmengManager>();
        this->Step();
        const std::optional<ClientConfigDocument> document = ClientConfigDocument::Parse(config);
        ASSERT_TRUE(document.has_value());
        Port<ServicesPort>::Get().InitAdSDK(*document);
        ClientStaticConfig::SetInstance(ClientStaticConfig::FromDocument(*document));
        this->Step(60);  // the first loads come back
    }

    /// How many times each bridge method was called.
    static int Calls(const char* method) {
        const auto& calls = engine::android::AndroidSide::Get().Calls();
        return static_cast<int>(
            std::count_if(calls.begin(), calls.end(), [&](const auto& call) { return call.method == method; }));
    }

    std::filesystem::path userData;
};

}  // namespace test

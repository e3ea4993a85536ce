/*
 * Checks how a channel host is chosen by name and which channel component the game then creates.
 * One group of tests works on the ChannelSettings singleton alone, turning names into hosts and
 * back. The other registers the game's scenes, stores one host, and only then loads the first
 * scene and runs frames until the menu is active. It judges the result by the scene objects that
 * exist and by the calls the simulated SDKs have recorded.
 */
#include "services/channels/channel_hosts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/framework/startup_settings.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/io/resources.h"
#include "engine/io/web_request.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/scene_catalog.h"
#include "services/channels/channel_settings.h"
#include "services/channels/hykb_channel.h"
#include "services/channels/oppo_login.h"
#include "services/channels/xiaomi_login.h"
#include "services/platform_services.h"
#include "tests/services/channels/channel_fixture.h"
#include "tests/ui/menus/scene_names.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct HostName {
    const char* name;
    ChannelHost host;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// HostName. A failing case is then shown by its name and not as raw bytes.
void PrintTo(const HostName& name, std::ostream* out) {
    *out << name.name;
}

class ChannelSettingsTest : public test::EngineTest {};

class ChannelSettingsNameTest : public ChannelSettingsTest, public ::testing::WithParamInterface<HostName> {};

// The log must stay empty because an unknown name ends as NONE too. Without that check the "none"
// case would pass even if the name were not recognised.
TEST_P(ChannelSettingsNameTest, EachHostIsSetByItsName) {
    engine::LogCapture log;
    ChannelSettings::Instance().SetHost(GetParam().name);
    EXPECT_EQ(ChannelSettings::Instance().Host, GetParam().host);
    EXPECT_EQ(ChannelSettings::HostName(GetParam().host), GetParam().name);
    EXPECT_THAT(log.Entries(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Names, ChannelSettingsNameTest,
                         ::testing::Values(HostName{"none", ChannelHost::NONE}, HostName{"oppo", ChannelHost::OPPO},
                                           HostName{"xiaomi", ChannelHost::XIAOMI},
                                           HostName{"hykb", ChannelHost::HYKB}));

TEST_F(ChannelSettingsTest, TheDesktopRunsNoHostAndTheSecretIs32LowerCaseHexDigits) {
    EXPECT_EQ(ChannelSettings::Instance().Host, ChannelHost::NONE);
    const std::string& secret = ChannelSettings::Instance().OppoAppSecret;
    EXPECT_EQ(secret.size(), 32u);
    // A shorter string of valid digits would pass this search, so the length is checked on its own
    // above.
    EXPECT_EQ(secret.find_first_not_of("0123456789abcdef"), std::string::npos) << secret;
}

TEST_F(ChannelSettingsTest, AnUnknownHostIsLoggedAndCountsAsNone) {
    // Starting from OPPO makes the fallback visible: a SetHost that merely ignored the unknown
    // name would leave OPPO in place.
    ChannelSettings::Instance().Host = ChannelHost::OPPO;
    engine::LogCapture log;
    ChannelSettings::Instance().SetHost("Huawei");
    EXPECT_EQ(ChannelSettings::Instance().Host, ChannelHost::NONE);
    EXPECT_TRUE(log.Contains("unknown channel host \"Huawei\"", engine::LogLevel::ERROR));
}

/// The game's scenes as the game registers them, played from start-up to the menu with one channel host set.
class ChannelWiringTest : public test::ChannelTest, public ::testing::WithParamInterface<ChannelHost> {
protected:
    // The base class has built the engine by the time this body runs. No scene is loaded here, so
    // a test can still change settings before it calls ReachMenu.
    ChannelWiringTest() {
        engine::Resources::SetRoot(MARROWVALE_DATA_DIR);
        StartupSettings::Instance().UseBundledDefaults();
        PlatformServices::Install();
        SceneCatalog::RegisterAll(engine);
        ChannelSettings::Instance().Host = GetParam();
    }

    std::string ActiveScene() { return engine.Scenes().GetActiveScene()->Name(); }
    /// From start-up, waiting out the bundled configuration between frames, to the menu.
    void ReachMenu() {
        engine.Scenes().LoadScene("FirstScene");
        Frame();
        // The limit of 20 frames makes a start-up that never gets to the menu fail at the
        // assertion below instead of looping for ever.
        for (int i = 0; i < 20 && ActiveScene() != MenuScene::NAME; ++i) {
            engine::WebRequest::FinishPendingTransfers();
            Frame();
        }
        // A fatal assertion needs a function returning void, and it leaves only this function, not
        // the test that called it.
        ASSERT_EQ(ActiveScene(), MenuScene::NAME);
        // Objects created together with the menu get two more frames to start before a test looks
        // at them.
        Frame(2);
    }
    /// The calls of both channel bridges and the Hykb SDK, in that order.
    std::vector<std::string> ChannelCalls() {
        std::vector<std::string> calls;
        for (const engine::android::JavaCall& call : Side().Calls()) {
            // Java calls to other classes are left out, so the list speaks for the channel SDKs
            // alone.
            if (call.javaClass == OppoLogin::JAVA_CLASS || call.javaClass == XiaomiLogin::JAVA_CLASS)
                calls.push_back(call.method);
        }
        for (const std::string& call : Hykb().Calls())
            calls.push_back(call);
        return calls;
    }
    engine::Scene* SceneOf(std::string_view object) {
        engine::SceneObject* found = engine::SceneManager::Get().Find(object);
        // A missing object gives null, which fails the comparison with a scene's address instead
        // of crashing the test.
        return found ? &found->GetScene() : nullptr;
    }
};

TEST_P(ChannelWiringTest, TheChosenHostAloneIsCreatedAndBindsItsSdk) {
    ReachMenu();
    const ChannelHost host = GetParam();
    // All three counts are checked for each host, so an extra component fails as well as a missing
    // one. With XIAOMI the counts must be 0, 1 and 0.
    EXPECT_EQ(test::ObjectsNamed("OppoLogin"), host == ChannelHost::OPPO ? 1 : 0);
    EXPECT_EQ(test::ObjectsNamed("XiaomiLogin"), host == ChannelHost::XIAOMI ? 1 : 0);
    EXPECT_EQ(test::ObjectsNamed("HYKBChannel"), host == ChannelHost::HYKB ? 1 : 0);
    switch (host) {
        case ChannelHost::NONE:
            EXPECT_THAT(ChannelCalls(), IsEmpty()) << "no channel SDK is bound";
            // The handle is a static member, so it can be read although no OppoLogin object
            // exists.
            EXPECT_FALSE(OppoLogin::bridge.has_value());
            break;
        case ChannelHost::OPPO:
            EXPECT_THAT(ChannelCalls(), ElementsAre("Initialize"));
            EXPECT_EQ(SceneOf("OppoLogin"), &engine.Scenes().KeptScene());
            break;
        case ChannelHost::XIAOMI:
            EXPECT_THAT(ChannelCalls(), ElementsAre("Init"));
            EXPECT_EQ(SceneOf("XiaomiLogin"), &engine.Scenes().KeptScene());
            break;
        case ChannelHost::HYKB:
            EXPECT_THAT(ChannelCalls(), ElementsAre("Init 61743 0"));
            EXPECT_EQ(SceneOf("HYKBChannel"), engine.Scenes().GetActiveScene()) << "the menu's own";
            break;
    }
}

TEST_P(ChannelWiringTest, TheMoreGamesButtonReachesTheOppoGamesPageOnlyWithTheOppoHost) {
    ReachMenu();
    // The start has already recorded "Initialize" when the host is OPPO. Clearing it lets the size
    // of 1 below count the button's call alone.
    Side().ClearCalls();
    Press("MoreGame");
    if (GetParam() == ChannelHost::OPPO) {
        ASSERT_EQ(Side().Calls().size(), 1u);
        EXPECT_EQ(Side().Calls()[0].javaClass, OppoLogin::JAVA_CLASS);
        EXPECT_EQ(Side().Calls()[0].method, "EnterLeisureSubject");
    } else {
        EXPECT_THAT(Side().Calls(), IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryHost, ChannelWiringTest,
                         ::testing::Values(ChannelHost::NONE, ChannelHost::OPPO, ChannelHost::XIAOMI,
                                           ChannelHost::HYKB),
                         [](const ::testing::TestParamInfo<ChannelHost>& param) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and they must differ from each other. The name of a newly
                             // added host has to keep to that too.
                             return std::string(ChannelSettings::HostName(param.param));
                         });

}  // namespace

/*
 * Drives start-up from the consent page through fetching and reading the configuration to the
 * menu, with a loopback server giving the answers. The fixture installs the services and registers
 * the scenes; tests that need a particular answer set the address in StartupSettings before
 * loading FirstScene, then step until that scene is left or waits for a retry. Failures are judged
 * by the error text, the log and the configuration values, and a retry with a good answer must
 * still reach the menu.
 */
#include <gtest/gtest.h>

#include "core/framework/client_static_config.h"
#include "core/framework/first_scene.h"
#include "core/framework/port.h"
#include "core/framework/prefs_store.h"
#include "core/framework/privacy_scene.h"
#include "core/framework/startup_settings.h"
#include "engine/core/log.h"
#include "engine/io/player_prefs.h"
#include "engine/io/resources.h"
#include "engine/io/web_request.h"
#include "engine/ui/text.h"
#include "scenes/scene_catalog.h"
#include "services/ads/ad_mgr.h"
#include "services/platform_services.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/loopback_server.h"

namespace {

constexpr const char* CONFIG = "/Vantomel/ClientConfig/1.00/ClientDynamicConfig_17.json";

/// Serves the configuration document with an answer the test may change.
class ConfigServer {
public:
    // The handler reads the status and body at each request instead of copying them here, so
    // SetAnswer takes effect on the next fetch without restarting the server.
    ConfigServer(int status, std::string body)
        : m_status(status), m_body(std::move(body)), m_server([this](httplib::Server& server) {
              server.Get(CONFIG, [this](const httplib::Request&, httplib::Response& response) {
                  std::lock_guard lock(m_mutex);
                  response.status = m_status;
                  response.set_content(m_body, "application/json");
              });
          }) {}

    void SetAnswer(int status, std::string body) {
        std::lock_guard lock(m_mutex);
        m_status = status;
        m_body = std::move(body);
    }
    std::string BaseUrl() const { return m_server.BaseUrl(); }

private:
    // Guards the status and body, which the server's handler reads while the test may be replacing
    // them.
    std::mutex m_mutex;
    int m_status;
    std::string m_body;
    test::LoopbackServer m_server;  // last, so it stops first
};

/// A configuration whose `count` extra names stand before its one field, `"RebirthCount": 6`.
std::string ConfigWithNames(int count) {
    std::string text = "{";
    for (int i = 0; i < count; ++i)
        text += "\"k" + std::to_string(i) + "\":{},";
    // Each name leaves a comma behind it, and the closing field makes the text valid JSON: a count
    // of 2 gives {"k0":{},"k1":{},"RebirthCount": 6}.
    return text + "\"RebirthCount\": 6}";
}

class StartupTest : public test::EngineTest {
protected:
    // The settings are a shared instance, so the bundled defaults are put back before each test;
    // otherwise a server address set by an earlier one would carry over.
    StartupTest() {
        engine::Resources::SetRoot(MARROWVALE_DATA_DIR);
        StartupSettings::Instance().UseBundledDefaults();
        PlatformServices::Install();
        SceneCatalog::RegisterAll(engine);
    }

    std::string ActiveScene() { return engine.Scenes().GetActiveScene()->Name(); }
    /// Steps, waiting out the network between frames as an unattended run does, until the start-up scene has
    /// moved on or failed.
    void StepStartup(int frames = 20) {
        for (int i = 0; i < frames && ActiveScene() == "FirstScene"; ++i) {
            FirstScene* startup = engine.Scenes().FindObjectOfType<FirstScene>();
            // Stops before another frame runs, so the failed state is still in place for the test
            // to inspect. More frames would not help, since the page waits for a press of Retry.
            if (startup && startup->IsWaitingForRetry()) return;
            // Completing transfers before the frame makes the outcome depend on the number of
            // frames and not on how quickly the server answers.
            engine::WebRequest::FinishPendingTransfers();
            Step();
        }
    }
    void LoadFirstScene() {
        // The load takes effect during the Step, so Startup() may be dereferenced only after it.
        engine.Scenes().LoadScene("FirstScene");
        Step();
    }
    FirstScene& Startup() { return *engine.Scenes().FindObjectOfType<FirstScene>(); }
};

TEST_F(StartupTest, TheConsentPageWaitsOnAFirstStartAndIsPassedAtOnceAfterAgreeing) {
    engine.Scenes().LoadScene("Privacy");
    Step(10);
    PrivacyScene* privacy = engine.Scenes().FindObjectOfType<PrivacyScene>();
    ASSERT_NE(privacy, nullptr);
    EXPECT_TRUE(privacy->IsWaiting());
    Press("Agree");
    Step();
    EXPECT_EQ(ActiveScene(), "FirstScene");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefsStore::PRIVARY), 1);

    // The stored consent from the first half is still 1, so this load needs no press.
    engine.Scenes().LoadScene("Privacy");
    Step(2);
    EXPECT_EQ(ActiveScene(), "FirstScene") << "a later start passes the page by itself";
}

TEST_F(StartupTest, DisagreeingQuits) {
    engine.Scenes().LoadScene("Privacy");
    Step();
    Press("Disagree");
    EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(StartupTest, TheBundledConfigurationLeadsToTheMenu) {
    LoadFirstScene();
    StepStartup();
    EXPECT_EQ(ActiveScene(), "Menu");
    EXPECT_TRUE(ADMgr::IsSDKInitialized()) << "the ad facade got the document first";
}

TEST_F(StartupTest, AServedConfigurationIsMappedBeforeTheMenu) {
    ConfigServer server(200, R"({"RebirthCount": 7, "OpenMode": [1, 0, 1]})");
    StartupSettings::Instance().ConfigBaseUrl = server.BaseUrl();
    StartupSettings::Instance().SceneAfterStartup = "Menu";
    LoadFirstScene();
    StepStartup();
    EXPECT_EQ(ActiveScene(), "Menu");
    EXPECT_EQ(ClientStaticConfig::Instance().RebirthCount, 7);
    // Index 1 is the only zero in the served array, so a shifted or unmapped array would show
    // here.
    EXPECT_EQ(ClientStaticConfig::Instance().OpenMode[1], 0);
}

TEST_F(StartupTest, AFailedFetchOrAnUnreadableDocumentStaysWithAReasonUntilARetrySucceeds) {
    struct Case {
        int status;
        std::string body;
        const char* reason;
    };
    // Two answers fail by status and two by content. The last is well-formed JSON, but its 25,000
    // extra names make the reader refuse it; the 5,000 used in a later test are still accepted.
    const Case cases[] = {
        {404, "not here", "HTTP 404"},
        {500, "{}", "HTTP 500"},
        {200, "{ broken", "cannot be read"},
        {200, ConfigWithNames(25'000), "cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        ConfigServer server(c.status, c.body);
        StartupSettings::Instance().ConfigBaseUrl = server.BaseUrl();
        engine::LogCapture log;
        LoadFirstScene();
        StepStartup();
        ASSERT_EQ(ActiveScene(), "FirstScene");
        EXPECT_NE(Startup().Error().find(c.reason), std::string::npos) << Startup().Error();
        ASSERT_TRUE(Startup().ErrorPanel->IsActiveSelf()) << "the page says why";
        EXPECT_EQ(Startup().ErrorText->GetText(), Startup().Error());
        EXPECT_TRUE(log.Contains(c.reason, engine::LogLevel::ERROR));
        // 3 is the value before any document is mapped. It differs from the 6 in the oversized
        // document and the 4 served on retry, so a partial mapping would be noticed.
        EXPECT_EQ(ClientStaticConfig::Instance().RebirthCount, 3) << "nothing of a failed answer is mapped";

        // The good answer has to be in place before Retry is pressed, because the press starts the
        // next fetch.
        server.SetAnswer(200, R"({"RebirthCount": 4})");
        Press("Retry");
        EXPECT_FALSE(Startup().ErrorPanel->IsActiveSelf());
        StepStartup();
        EXPECT_EQ(ActiveScene(), "Menu");
        EXPECT_EQ(ClientStaticConfig::Instance().RebirthCount, 4);
        // Undoes the mapped 4, so the next case again starts from 3 and its check for an unmapped
        // answer holds.
        ClientStaticConfig::Reset();
    }
}

TEST_F(StartupTest, ABrokenDocumentIsReportedOnceWithItsPosition) {
    ConfigServer server(200, "{\"RebirthCount\": 5,\n  broken}");
    StartupSettings::Instance().ConfigBaseUrl = server.BaseUrl();
    engine::LogCapture log;
    LoadFirstScene();
    StepStartup();
    ASSERT_TRUE(Startup().IsWaitingForRetry());
    int syntaxErrors = 0;
    for (const engine::LogEntry& entry : log.Entries()) {
        // The comparison yields 0 or 1, so the sum counts the entries that contain the phrase.
        syntaxErrors += entry.message.find("JSON syntax error") != std::string::npos;
        EXPECT_EQ(entry.message.find("not a JSON object"), std::string::npos) << entry.message;
    }
    EXPECT_EQ(syntaxErrors, 1) << "the ad facade and the configuration share one reading";
    EXPECT_TRUE(log.Contains("JSON syntax error at line 2, column 3", engine::LogLevel::ERROR));
}

TEST_F(StartupTest, AConfigurationFloodedWithNamesStartsTheGameWithoutItsAdTable) {
    ConfigServer server(200, ConfigWithNames(5'000));
    StartupSettings::Instance().ConfigBaseUrl = server.BaseUrl();
    engine::LogCapture log;
    LoadFirstScene();
    StepStartup();
    EXPECT_EQ(ActiveScene(), "Menu");
    // The field stands after all 5,000 names, so reading 6 shows that the whole document was read
    // even though the ad facade set nothing up.
    EXPECT_EQ(ClientStaticConfig::Instance().RebirthCount, 6);
    EXPECT_FALSE(ADMgr::IsSDKInitialized());
    EXPECT_TRUE(log.Contains("no ad network is set up", engine::LogLevel::ERROR));
}

TEST_F(StartupTest, ARefusedConnectionIsReportedToo) {
    // Nothing is expected to listen on port 1 of the local machine, so the connection fails
    // without any HTTP status, unlike the served failures above.
    StartupSettings::Instance().ConfigBaseUrl = "http://127.0.0.1:1/";
    engine::LogCapture log;
    LoadFirstScene();
    StepStartup();
    EXPECT_EQ(ActiveScene(), "FirstScene");
    EXPECT_TRUE(Startup().IsWaitingForRetry());
}

}  // namespace

/*
 * Drives the reachability check by stepping frames and finishing transfers by hand, against a dead
 * port, a local folder and a loopback HTTP server. The object under test comes from Get() and is
 * not built by the fixture. A new HTTP host changes the answer only once it has been checked,
 * whereas a forced answer shows at once. Time is counted in frames of 0.25 s, so the interval
 * tests rest on frame arithmetic and not on the clock.
 */
#include "engine/io/network_reachability.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

#include <httplib.h>

#include "engine/core/log.h"
#include "engine/io/web_request.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/loopback_server.h"

namespace {

// Nothing listens there: a connection is refused at once.
constexpr const char* DEAD_HOST = "http://127.0.0.1:1/";
constexpr float FRAME_SECONDS = 0.25f;

class NetworkReachabilityTest : public test::EngineTest {
protected:
    // The in-class initialiser of `folder` has already run here. Removing first clears what an
    // earlier process with the same id may have left.
    NetworkReachabilityTest() {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~NetworkReachabilityTest() override { std::filesystem::remove_all(folder); }

    /// Steps `frames` frames, each followed by the end of every transfer in flight: a loopback reply takes real
    /// time, frames take none.
    void StepChecks(int frames = 2) {
        for (int frame = 0; frame < frames; ++frame) {
            Step(1, FRAME_SECONDS);
            // Called inside the loop, so a check started in this frame ends before the next frame
            // is stepped and a slow reply cannot shift the later ones.
            engine::WebRequest::FinishPendingTransfers();
        }
    }
    // Truncates to whole frames: 1 s gives 4, and so does 1.1 s (4.4).
    static int FramesOf(float seconds) { return static_cast<int>(seconds / FRAME_SECONDS); }

    std::string FileHost() const { return "file://" + folder.string() + "/"; }

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("marrowvale-reachability-" + std::to_string(::getpid()));
    engine::NetworkReachability& reachability = engine::NetworkReachability::Get();
};

TEST_F(NetworkReachabilityTest, WithoutAHostOrWithOneItCannotCheckTheNetworkCountsAsReachable) {
    StepChecks();
    EXPECT_TRUE(reachability.IsReachable());
    reachability.SetHost(DEAD_HOST);
    StepChecks();
    ASSERT_FALSE(reachability.IsReachable());

    engine::LogCapture log;
    reachability.SetHost("ftp://example.com/config/");
    StepChecks();
    EXPECT_TRUE(reachability.IsReachable());
    EXPECT_TRUE(log.Contains("cannot check the host 'ftp://example.com/config/'", engine::LogLevel::ERROR));
    reachability.SetHost(DEAD_HOST);
    StepChecks();
    reachability.SetHost("");
    EXPECT_TRUE(reachability.IsReachable());
}

TEST_F(NetworkReachabilityTest, AFileHostIsReachableWhileItsFolderExistsAsSeenByTheNextCheck) {
    // The second host names a file that is never created, so it is the folder that decides. Each
    // round ends by making the folder again, which the next round relies on.
    for (const std::string& host : {FileHost(), FileHost() + "ClientDynamicConfig_17.json"}) {
        SCOPED_TRACE(host);
        reachability.SetHost(host);
        StepChecks();
        EXPECT_TRUE(reachability.IsReachable());
        std::filesystem::remove_all(folder);
        // With N frames to an interval, a check in frame 1 makes the next one due about frame N +
        // 1. Two frames have passed, so N - 2 more stop at frame N, just short of it, and the two
        // stepped afterwards go past it.
        StepChecks(FramesOf(engine::NetworkReachability::CHECK_INTERVAL) - 2);
        EXPECT_TRUE(reachability.IsReachable()) << "checked again before the interval was over";
        StepChecks(2);
        EXPECT_FALSE(reachability.IsReachable());
        std::filesystem::create_directories(folder);
        StepChecks(FramesOf(engine::NetworkReachability::CHECK_INTERVAL) + 1);
        EXPECT_TRUE(reachability.IsReachable());
    }
}

TEST_F(NetworkReachabilityTest, AnHttpHostIsReachableWhenItAnswersWhateverTheStatus) {
    test::LoopbackServer server([](httplib::Server& routes) {
        routes.Get("/config/",
                   [](const httplib::Request&, httplib::Response& res) { res.set_content("", "text/plain"); });
    });
    // `/missing/` has no route, so the server answers 404, which still counts as reachable.
    for (const std::string& host : {server.Url("/config/"), server.Url("/missing/")}) {
        SCOPED_TRACE(host);
        reachability.SetHost(DEAD_HOST);
        StepChecks();
        ASSERT_FALSE(reachability.IsReachable());
        reachability.SetHost(host);
        EXPECT_FALSE(reachability.IsReachable()) << "the answer changed before the new host was checked";
        StepChecks();
        EXPECT_TRUE(reachability.IsReachable());
    }
}

TEST_F(NetworkReachabilityTest, AnHttpHostIsCheckedAgainEveryIntervalAndNeverBetween) {
    // httplib runs handlers on its own threads, hence the atomic. It is declared before the server
    // so that it outlives the handler that refers to it.
    std::atomic<int> checks = 0;
    test::LoopbackServer server([&](httplib::Server& routes) {
        routes.Get("/", [&](const httplib::Request&, httplib::Response& res) {
            ++checks;
            res.set_content("", "text/plain");
        });
    });
    reachability.SetHost(server.BaseUrl());
    StepChecks(1);
    EXPECT_EQ(checks, 1);
    // The first check is already counted. In 2.5 further intervals the checks after 1 and 2
    // intervals fall due but not the third, which makes 1 + 2 = 3.
    StepChecks(FramesOf(2.5f * engine::NetworkReachability::CHECK_INTERVAL));
    EXPECT_EQ(checks, 3);
}

TEST_F(NetworkReachabilityTest, AForcedAnswerStandsWithoutChecksUntilItIsGivenBack) {
    std::atomic<int> checks = 0;
    test::LoopbackServer server([&](httplib::Server& routes) {
        routes.Get("/", [&](const httplib::Request&, httplib::Response& res) {
            ++checks;
            res.set_content("", "text/plain");
        });
    });
    reachability.SetHost(DEAD_HOST);
    StepChecks();
    ASSERT_FALSE(reachability.IsReachable());
    reachability.SetHost(server.BaseUrl());
    reachability.Force(true);
    EXPECT_TRUE(reachability.IsReachable());
    reachability.Force(false);
    // Two whole intervals pass, long enough for checks to fall due if forcing did not suspend
    // them.
    StepChecks(FramesOf(2.0f * engine::NetworkReachability::CHECK_INTERVAL));
    EXPECT_FALSE(reachability.IsReachable());
    EXPECT_EQ(checks, 0);

    reachability.Force(std::nullopt);
    StepChecks();
    EXPECT_TRUE(reachability.IsReachable());
    EXPECT_EQ(checks, 1);
}

}  // namespace

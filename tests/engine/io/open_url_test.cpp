#include "engine/io/open_url.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Records the addresses handed to the launcher instead of opening a browser.
class OpenURLTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lambda holds `this`, so TearDown has to replace it before the fixture object is
        // gone. It reads launcherStarts at each call, which lets a test change the result midway.
        engine::SetURLLauncher([this](const std::string& url) {
            launched.push_back(url);
            return launcherStarts;
        });
    }
    void TearDown() override { engine::SetURLLauncher({}); }

    std::vector<std::string> launched;
    bool launcherStarts = true;
};

TEST_F(OpenURLTest, WebAddressesGoToTheLauncherUnchanged) {
    EXPECT_TRUE(engine::OpenURL("https://example.com/agreement?lang=zh-CN&v=2"));
    EXPECT_TRUE(engine::OpenURL("HTTP://Example.com/"));
    EXPECT_TRUE(engine::OpenURL("file:///usr/share/marrowvale/UserAgreement.html")) << "a bundled page";
    launcherStarts = false;
    EXPECT_FALSE(engine::OpenURL("http://example.com/down")) << "a launcher that did not start is reported";
    EXPECT_THAT(launched, ElementsAre("https://example.com/agreement?lang=zh-CN&v=2", "HTTP://Example.com/",
                                      "file:///usr/share/marrowvale/UserAgreement.html", "http://example.com/down"));
}

TEST_F(OpenURLTest, EverythingElseIsRefusedAndLogged) {
    for (const char* url : {"file:///etc/passwd", "file:///home/x/run.desktop", "javascript:alert(1)",
                            "ftp://example.com/", "mailto:a@b.c", "", "http://", "https:///etc/passwd",
                            "http://example.com/a b", "http://example.com/\n", "--help", "example.com"}) {
        SCOPED_TRACE(url);
        // Captured anew for each address, so every refusal must log its own message; one left from
        // an earlier round cannot satisfy the check.
        engine::LogCapture log;
        EXPECT_FALSE(engine::OpenURL(url));
        EXPECT_TRUE(log.Contains("refusing", engine::LogLevel::ERROR));
    }
    EXPECT_THAT(launched, IsEmpty());
}

}  // namespace

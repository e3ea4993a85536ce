/*
 * Collects the clicks for the privacy button and the feedback form from scenes opened in the test
 * itself, then replays them with typed text in the real game on a virtual display. The game is
 * pointed at a loopback server that hands out its configuration and records feedback requests.
 * Once the game logs that the feedback was sent, the recorded request is compared whole, encoding
 * included.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include <httplib.h>

#include "engine/io/localizer.h"
#include "tests/e2e/window_game_fixture.h"
#include "tests/support/loopback_server.h"
#include "tests/support/shell_command.h"

namespace {

/// The game's configuration host and feedback endpoint in one: serves the bundled configuration and notes the
/// target of every feedback request.
class ConfigAndFeedbackServer {
public:
    ConfigAndFeedbackServer()
        : m_server([this](httplib::Server& server) {
              // Files are served from the root, without the folder's own name: config/a/b.json
              // answers to /a/b.json.
              server.set_mount_point("/", std::string(MARROWVALE_DATA_DIR) + "/config");
              server.Get("/FeedBack", [this](const httplib::Request& request, httplib::Response& response) {
                  // The handler runs on a server thread while the test reads the list from its
                  // own, so both take the mutex.
                  std::lock_guard lock(m_mutex);
                  m_feedback.push_back(request.target);
                  response.set_content("ok", "text/plain");
              });
          }) {}

    std::string BaseUrl() const { return m_server.BaseUrl(); }
    std::vector<std::string> Feedback() {
        std::lock_guard lock(m_mutex);
        return m_feedback;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_feedback;
    test::LoopbackServer m_server;  // last, so it stops first
};

/// The menu's feedback form filled and sent in a window: pointer clicks on the controls, and keys.
class FeedbackWindowE2ETest : public test::WindowGameTest {
protected:
    FeedbackWindowE2ETest() : WindowGameTest("feedback") { engine::Localizer::SetLanguage("en"); }
};

TEST_F(FeedbackWindowE2ETest, TypedPhoneAndSuggestionReachTheEndpoint) {
    Open("Privacy");
    const std::string agree = ClickOn("Agree");
    Open("Menu");
    const std::string feedback = ClickOn("Feedback");
    // The form's controls are looked up only after the button is pressed here too and a step has
    // run.
    Press("Feedback");
    Step();
    const std::string phone = ClickOn("PhoneInput");
    const std::string content = ClickOn("ContentInput");
    const std::string send = ClickOn("Send");
    ASSERT_FALSE(HasFailure());

    // Lives until the test ends, so it is listening for the whole run of the script.
    ConfigAndFeedbackServer server;
    const std::filesystem::path out = folder / "game.out";
    const std::filesystem::path log = folder / "game.log";
    // Keys go to the window under the pointer: a display without a window manager has the focus follow it.
    const std::string script = fmt::format(
        "{} --fixed-dt 0.0166667 --seed 3 --frames 6000 --prefs {} --config-url {} > {} 2> {} &\n"
        "game=$!\n"
        "await() {{ for i in $(seq 300); do grep -q \"$1\" $2 && return 0; sleep 0.1; done; "
        "echo \"never saw $1\"; cat {}; kill $game; exit 1; }}\n"
        "window=$(xdotool search --sync --name Marrowvale | head -1)\n"
        "await '^scene: Privacy$' {}\nsleep 1\n{}"
        "await '^scene: Menu$' {}\nsleep 1\n{}{}xdotool type --delay 60 13800138000\n{}"
        "xdotool type --delay 60 maps\n{}"
        "await 'feedback: sent' {}\nkill $game\n",
        MARROWVALE_BINARY, (folder / "prefs.db").string(), server.BaseUrl(), out.string(), log.string(), log.string(),
        out.string(), agree, out.string(), feedback, phone, content, send, log.string());
    // The temporary stream closes at the end of this statement, so the script is fully written
    // before bash reads it.
    std::ofstream(folder / "feedback.sh") << script;
    const test::CommandResult result = test::RunShellCommand(
        fmt::format("xvfb-run -a -s '-screen 0 1136x640x24' bash {} 2>&1", (folder / "feedback.sh").string()));
    // An await that finds nothing in 300 tries, 0.1 seconds apart, prints the game's log and exits
    // with 1.
    ASSERT_EQ(result.status, 0) << result.output;
    const std::vector<std::string> requests = server.Feedback();
    // Fatal, because front() below needs at least one request.
    ASSERT_EQ(requests.size(), 1u) << result.output;
    // The target is kept as it was sent, so this also checks the encoding: the colon travels as
    // %3a and the space between the two fields as a plus sign.
    EXPECT_EQ(requests.front(), "/FeedBack?appname=kwep&source=0&info=PhoneNumber%3a13800138000+Suggestion%3amaps");
}

}  // namespace

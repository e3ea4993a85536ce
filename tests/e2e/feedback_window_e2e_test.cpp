#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include <httplib.h>

#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/io/localizer.h"
#include "engine/io/resources.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "scenes/scene_catalog.h"
#include "scenes/startup/process_owners.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/loopback_server.h"
#include "tests/support/shell_command.h"

namespace {

/// The game's configuration host and feedback endpoint in one: serves the bundled configuration and notes the
/// target of every feedback request.
class ConfigAndFeedbackServer {
public:
    ConfigAndFeedbackServer()
        : m_server([this](httplib::Server& server) {
              server.set_mount_point("/", std::string(MARROWVALE_DATA_DIR) + "/config");
              server.Get("/FeedBack", [this](const httplib::Request& request, httplib::Response& response) {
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

/// The game in a window on a virtual X display, its feedback form filled and sent with the X server's test tool
/// as a person would: pointer clicks on the controls (placed by the same builders in this process) and keys.
class FeedbackWindowE2ETest : public test::EngineTest {
protected:
    FeedbackWindowE2ETest()
        : folder(std::filesystem::temp_directory_path() / fmt::format("marrowvale-feedback-{}", ::getpid())) {
        engine::Resources::SetRoot(MARROWVALE_DATA_DIR);
        engine::Localizer::SetLanguage("en");
        SceneCatalog::RegisterAll(engine);
        ProcessOwners::Create(engine.Scenes().KeptScene().CreateObject("DontDestroy"));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~FeedbackWindowE2ETest() override { std::filesystem::remove_all(folder); }

    void Open(const char* name) {
        engine.Scenes().LoadScene(name);
        Step(3);
    }

    /// The xdotool command that clicks the middle of the active object `name`, in window pixels.
    static std::string ClickOn(const char* name) {
        engine::SceneObject* object = engine::SceneManager::Get().Find(name);
        const engine::ui::RectTransform* rect = object ? object->GetComponent<engine::ui::RectTransform>() : nullptr;
        EXPECT_NE(rect, nullptr) << name;
        if (!rect) return {};
        const engine::Vector2 centre = rect->ScreenRect().Center();
        const int height = engine::ui::UISystem::ScreenSize().height;
        return fmt::format("xdotool mousemove --window $window {} {} click 1\nsleep 0.5\n", static_cast<int>(centre.x),
                           height - static_cast<int>(centre.y));
    }

    std::filesystem::path folder;
};

TEST_F(FeedbackWindowE2ETest, TypedPhoneAndSuggestionReachTheEndpoint) {
    Open("Privacy");
    const std::string agree = ClickOn("Agree");
    Open("Menu");
    const std::string feedback = ClickOn("Feedback");
    Press("Feedback");
    Step();
    const std::string phone = ClickOn("PhoneInput");
    const std::string content = ClickOn("ContentInput");
    const std::string send = ClickOn("Send");
    ASSERT_FALSE(HasFailure());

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
    std::ofstream(folder / "feedback.sh") << script;
    const test::CommandResult result = test::RunShellCommand(
        fmt::format("xvfb-run -a -s '-screen 0 1136x640x24' bash {} 2>&1", (folder / "feedback.sh").string()));
    ASSERT_EQ(result.status, 0) << result.output;
    const std::vector<std::string> requests = server.Feedback();
    ASSERT_EQ(requests.size(), 1u) << result.output;
    EXPECT_EQ(requests.front(), "/FeedBack?appname=kwep&source=0&info=PhoneNumber%3a13800138000+Suggestion%3amaps");
}

}  // namespace

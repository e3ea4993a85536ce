#include "services/feedback/ui_feed_back.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include <httplib.h>

#include "core/framework/startup_settings.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/io/web_request.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "services/feedback/feedback_settings.h"
#include "tests/support/loopback_server.h"
#include "tests/ui/menus/menu_fixture.h"
#include "tests/ui/menus/scene_names.h"

namespace {

constexpr const char* REPLY_BODY = "reply-body-of-the-endpoint";

/// The test's feedback endpoint: notes every request and answers with `status` and a body the log must never
/// quote, or, while holding, keeps its answer back until released (a server slower than the form's timeout).
class FeedbackServer {
public:
    FeedbackServer()
        : m_server([this](httplib::Server& server) {
              server.Get("/FeedBack", [this](const httplib::Request& request, httplib::Response& response) {
                  std::unique_lock lock(m_mutex);
                  m_targets.push_back(request.target);
                  m_infos.push_back(request.get_param_value("info"));
                  m_released.wait(lock, [this] { return !m_holding; });
                  response.status = status;
                  response.set_content(REPLY_BODY, "text/plain");
              });
          }) {}
    // A held answer goes before the server below stops.
    ~FeedbackServer() { Release(); }
    FeedbackServer(const FeedbackServer&) = delete;
    FeedbackServer& operator=(const FeedbackServer&) = delete;

    std::string BaseUrl() const { return m_server.BaseUrl(); }
    void Hold() {
        std::lock_guard lock(m_mutex);
        m_holding = true;
    }
    void Release() {
        {
            std::lock_guard lock(m_mutex);
            m_holding = false;
        }
        m_released.notify_all();
    }
    /// Each request's target as it came, path and query.
    std::vector<std::string> Targets() {
        std::lock_guard lock(m_mutex);
        return m_targets;
    }
    /// Each request's info value, unescaped.
    std::vector<std::string> Infos() {
        std::lock_guard lock(m_mutex);
        return m_infos;
    }

    std::atomic<int> status = 200;

private:
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_holding = false;
    std::vector<std::string> m_targets;
    std::vector<std::string> m_infos;
    test::LoopbackServer m_server;  // last, so it stops first
};

/// A host nothing listens on: a server's address once it has stopped.
std::string RefusingHost() {
    test::LoopbackServer gone([](httplib::Server&) {});
    return gone.BaseUrl();
}

bool IsShown(const engine::Ref<engine::ui::Text>& text) {
    return text && text->GetSceneObject().IsActiveInHierarchy();
}

/// The menu's feedback form, opened, with the configuration host at the test's endpoint.
class UIFeedBackTest : public test::MenuTest {
protected:
    explicit UIFeedBackTest(std::string_view language = "en") : MenuTest(language) {
        StartupSettings::Instance().ConfigBaseUrl = server.BaseUrl();
        MenuUI* menu = OpenMenu();
        form = menu->Feedback->GetComponent<UIFeedBack>();
        Press("Feedback");
        Step();
    }

    UIFeedBack& Form() { return *form.Get(); }
    engine::ui::InputField& Phone() { return *Form().phoneInput.Get(); }
    engine::ui::InputField& Content() { return *Form().contentInput.Get(); }
    bool IsOpen() { return Form().GetSceneObject().IsActiveInHierarchy(); }
    /// Which hints show, as "Tips1 Tips2 TipsNotSent" with "-" for a hidden one.
    std::string ShownTips() {
        return fmt::format("{} {} {}", IsShown(Form().Tips1) ? "Tips1" : "-", IsShown(Form().Tips2) ? "Tips2" : "-",
                           IsShown(Form().TipsNotSent) ? "TipsNotSent" : "-");
    }

    void Fill(const std::string& phone, const std::string& suggestion) {
        Phone().SetText(phone);
        Content().SetText(suggestion);
    }
    /// Types `text` into `input` as a player would: focused, then the keyboard's text of one frame, which the
    /// frame after forgets (the runners begin each frame so).
    void Type(engine::ui::InputField& input, const std::string& text) {
        input.ActivateInputField();
        engine::Input::QueueText(text);
        engine::Input::NewFrame();
        Step();
        engine::Input::NewFrame();
    }
    /// Steps until the pending send has its outcome. The transfer is waited out between frames, as unattended runs
    /// do, so how many frames it takes does not depend on the network.
    bool StepUntilAnswered() {
        return StepUntil(1.0f, [this] {
            engine::WebRequest::FinishPendingTransfers();
            return !Form().IsSending();
        });
    }

    FeedbackServer server;
    engine::Ref<UIFeedBack> form;
};

TEST_F(UIFeedBackTest, TheMenuBuildsTheFormWithItsPartsOnceEach) {
    ASSERT_NE(form.Get(), nullptr);
    EXPECT_NE(Form().Tips1.Get(), nullptr);
    EXPECT_NE(Form().Tips2.Get(), nullptr);
    EXPECT_NE(Form().TipsNotSent.Get(), nullptr);
    EXPECT_NE(Form().SendButton.Get(), nullptr);
    EXPECT_EQ(Phone().CharacterLimit(), 20);
    EXPECT_EQ(Content().CharacterLimit(), 200);
    for (const char* name : {"FeedbackPanel", "PhoneInput", "ContentInput", "Tips1", "Tips2", "TipsNotSent", "Send"})
        EXPECT_EQ(test::ObjectsNamed(name), 1) << name;
    EXPECT_EQ(ShownTips(), "- - -") << "the hints wait for a send";
}

TEST_F(UIFeedBackTest, OneRequestCarriesTheFieldsInOrderWithTheTextEscaped) {
    struct Case {
        const char* phone;
        const char* suggestion;
        const char* info;
    };
    // The second case holds every kind of byte the escaping changes; the server must read it back exactly.
    for (const Case& c : {Case{"123", "hi", "PhoneNumber%3a123+Suggestion%3ahi"},
                          Case{"+86 138", "地图再大一点 & 100%? a=b/c#d", nullptr}}) {
        SCOPED_TRACE(c.phone);
        const size_t before = server.Targets().size();
        Press("Feedback");
        Fill(c.phone, c.suggestion);
        Press("Send");
        ASSERT_TRUE(StepUntilAnswered());
        const std::vector<std::string> targets = server.Targets();
        ASSERT_EQ(targets.size(), before + 1) << "one press, one request";
        EXPECT_EQ(server.Infos().back(), fmt::format("PhoneNumber:{} Suggestion:{}", c.phone, c.suggestion));
        const std::string prefix = "/FeedBack?appname=kwep&source=0&info=";
        EXPECT_EQ(targets.back().substr(0, prefix.size()), prefix);
        if (c.info) {
            EXPECT_EQ(targets.back(), prefix + c.info);
        }
    }
}

TEST_F(UIFeedBackTest, TheHostSettingGoesBeforeTheConfigurationHost) {
    StartupSettings::Instance().ConfigBaseUrl = RefusingHost();
    FeedbackSettings::Instance().Host = server.BaseUrl();
    Fill("123", "hi");
    Press("Send");
    ASSERT_TRUE(StepUntilAnswered());
    EXPECT_EQ(server.Targets().size(), 1u);
    EXPECT_FALSE(IsOpen());
}

/// What becomes of a send by the endpoint's answer.
struct Outcome {
    const char* name;
    int status;
    bool refused;
    bool late;
    bool delivered;
};

class UIFeedBackOutcomeTest : public UIFeedBackTest, public ::testing::WithParamInterface<Outcome> {};

TEST_P(UIFeedBackOutcomeTest, OnlyADeliveredFeedbackClearsAndClosesTheForm) {
    const Outcome& outcome = GetParam();
    const std::string host = outcome.refused ? RefusingHost() : server.BaseUrl();
    StartupSettings::Instance().ConfigBaseUrl = host;
    server.status = outcome.status;
    if (outcome.late) {
        server.Hold();
        FeedbackSettings::Instance().Timeout = 0.05f;
    }
    engine::LogCapture log;
    Fill("13800138000", "Bigger maps please");
    Press("Send");
    EXPECT_FALSE(Form().SendButton->IsInteractable()) << "one send at a time";
    Press("Send");
    ASSERT_TRUE(StepUntilAnswered());
    server.Release();

    // A late answer's request may still be on its way into the server when the form gives up.
    if (!outcome.late) {
        EXPECT_EQ(server.Targets().size(), outcome.refused ? 0u : 1u);
    }
    EXPECT_EQ(IsOpen(), !outcome.delivered);
    EXPECT_EQ(Phone().GetText(), outcome.delivered ? "" : "13800138000");
    EXPECT_EQ(Content().GetText(), outcome.delivered ? "" : "Bigger maps please");
    EXPECT_EQ(ShownTips(), outcome.delivered ? "- - -" : "- - TipsNotSent");
    EXPECT_TRUE(Form().SendButton->IsInteractable());
    EXPECT_TRUE(log.Contains(fmt::format("{}FeedBack", host)));
    if (!outcome.refused && !outcome.late) {
        EXPECT_TRUE(log.Contains(fmt::format("answered {}", outcome.status)));
    }
    for (const char* secret : {"13800138000", "Bigger", "maps", "appname", "info=", REPLY_BODY})
        EXPECT_FALSE(log.Contains(secret)) << secret;
}

INSTANTIATE_TEST_SUITE_P(Answers, UIFeedBackOutcomeTest,
                         ::testing::Values(Outcome{"Ok", 200, false, false, true},
                                           Outcome{"NoContent", 204, false, false, true},
                                           Outcome{"ServerError", 500, false, false, false},
                                           Outcome{"Refused", 200, true, false, false},
                                           Outcome{"TimedOut", 200, false, true, false}),
                         [](const ::testing::TestParamInfo<Outcome>& param) { return param.param.name; });

TEST_F(UIFeedBackTest, AMissingFieldShowsItsHintAndSendsNothing) {
    struct Case {
        const char* phone;
        const char* suggestion;
        const char* tips;
    };
    for (const Case& c : {Case{"", "", "Tips1 - -"}, Case{"", "hi", "Tips1 - -"}, Case{"123", "", "- Tips2 -"}}) {
        SCOPED_TRACE(fmt::format("'{}' '{}'", c.phone, c.suggestion));
        Fill(c.phone, c.suggestion);
        Press("Send");
        EXPECT_FALSE(Form().IsSending());
        EXPECT_EQ(ShownTips(), c.tips);
        EXPECT_TRUE(IsOpen());
    }
    Step();
    engine::WebRequest::FinishPendingTransfers();
    EXPECT_TRUE(server.Targets().empty());
}

TEST_F(UIFeedBackTest, TypingInEitherInputHidesTheHints) {
    struct Case {
        const char* phone;
        const char* suggestion;
        bool typeInPhone;
    };
    for (const Case& c : {Case{"", "", true}, Case{"123", "", false}, Case{"", "hi", false}}) {
        SCOPED_TRACE(fmt::format("'{}' '{}'", c.phone, c.suggestion));
        Fill(c.phone, c.suggestion);
        Press("Send");
        ASSERT_NE(ShownTips(), "- - -");
        Type(c.typeInPhone ? Phone() : Content(), "5");
        EXPECT_EQ(ShownTips(), "- - -");
    }
    // The hint of a send that was not delivered goes the same way.
    server.status = 500;
    Fill("123", "hi");
    Press("Send");
    ASSERT_TRUE(StepUntilAnswered());
    ASSERT_EQ(ShownTips(), "- - TipsNotSent");
    Type(Content(), "!");
    EXPECT_EQ(ShownTips(), "- - -");
    EXPECT_EQ(Content().GetText(), "hi!");
}

TEST_F(UIFeedBackTest, ClosingWhilePendingDropsTheAnswerAndShowingAgainAllowsAnotherSend) {
    server.Hold();
    Fill("123", "hi");
    Press("Send");
    Step();
    ASSERT_TRUE(Form().IsSending());
    Press("FeedbackClose");
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(Form().IsSending());
    server.Release();
    engine::WebRequest::FinishPendingTransfers();
    Step(3);
    EXPECT_EQ(Phone().GetText(), "123") << "the answer of a dropped send clears nothing";
    EXPECT_EQ(ShownTips(), "- - -");

    Press("Feedback");
    Step();
    ASSERT_TRUE(Form().SendButton->IsInteractable());
    Press("Send");
    ASSERT_TRUE(StepUntilAnswered());
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Phone().GetText(), "");
    EXPECT_EQ(server.Infos().back(), "PhoneNumber:123 Suggestion:hi");
}

/// The form empty, filled, and with each kind of hint, in both languages.
class UIFeedBackScreenshotTest : public UIFeedBackTest, public ::testing::WithParamInterface<const char*> {
protected:
    UIFeedBackScreenshotTest() : UIFeedBackTest(GetParam()) {}
};

TEST_P(UIFeedBackScreenshotTest, EmptyFilledAndHinted) {
    const std::string language = GetParam();
    StepAndScreenshot("feedback_empty_" + language);
    Press("Send");
    StepAndScreenshot("feedback_tips1_" + language);
    Type(Phone(), "13800138000");
    Type(Content(), language == "en" ? "The arena could be a little bigger, and the night waves a little slower."
                                     : "希望竞技场再大一点，夜晚的波次再慢一点。");
    StepAndScreenshot("feedback_filled_" + language);
    server.status = 500;
    Press("Send");
    ASSERT_TRUE(StepUntilAnswered());
    StepAndScreenshot("feedback_not_sent_" + language);
    EXPECT_EQ(ShownTips(), "- - TipsNotSent");
}

INSTANTIATE_TEST_SUITE_P(Languages, UIFeedBackScreenshotTest, ::testing::Values("en", "zh-CN"));

}  // namespace

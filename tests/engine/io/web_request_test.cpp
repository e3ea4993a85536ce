#include "engine/io/web_request.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/loopback_server.h"

namespace {

using ::testing::HasSubstr;

const std::filesystem::path FIXTURES = std::filesystem::path(MARROWVALE_DATA_DIR).parent_path() / "tests" / "fixtures";

std::string FileUrl(const std::string& name) {
    return "file://" + (FIXTURES / "web" / name).string();
}

/// The test's server: "/hang" answers only once the server shuts down; "/gate" answers once the test opens it.
class LoopbackServer {
public:
    LoopbackServer()
        : m_server([this](httplib::Server& server) {
              // One request per connection, so no server thread lingers on an idle connection when
              // the server stops.
              server.set_keep_alive_max_count(1);
              server.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
                  res.set_content("hello", "text/plain");
              });
              server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
                  res.status = 404;
                  res.set_content("no such page", "text/plain");
              });
              server.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
                  res.status = 500;
                  res.set_content("boom", "text/plain");
              });
              // The target is a fixture that exists, so a client that followed the redirect would
              // come back with its text.
              server.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
                  res.set_redirect(FileUrl("config.json"));
              });
              // Occupies a server thread until the destructor opens `m_stopping`, so a test that
              // uses this route gets no answer while the server lives.
              server.Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
                  WaitFor(m_stopping);
                  res.set_content("too late", "text/plain");
              });
              server.Get("/gate", [this](const httplib::Request&, httplib::Response& res) {
                  WaitFor(m_gateOpen);
                  res.set_content("through the gate", "text/plain");
                  // Counted when the handler has prepared its answer, not when the client has
                  // received it, so a test must allow some more frames after seeing the count
                  // rise.
                  ++m_gateAnswers;
              });
          }) {}

    // Releases a hung handler before the server below stops.
    ~LoopbackServer() { Open(m_stopping); }

    std::string Url(const std::string& path) const { return m_server.Url(path); }
    void OpenGate() { Open(m_gateOpen); }
    int GateAnswers() const { return m_gateAnswers; }

private:
    // Must be given one of the flags guarded by `m_mutex`. The predicate is checked before
    // sleeping, so a flag opened earlier lets the handler straight through, and a stray wakeup
    // puts it back to sleep.
    void WaitFor(const bool& flag) {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return flag; });
    }
    // The flag changes under the mutex so that a handler cannot test it, miss the notification and
    // then sleep for good. All waiters are woken because both flags share one condition variable.
    void Open(bool& flag) {
        {
            std::lock_guard lock(m_mutex);
            flag = true;
        }
        m_changed.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_stopping = false;
    bool m_gateOpen = false;
    // Atomic because server threads increment it while the test thread reads it without the mutex.
    std::atomic<int> m_gateAnswers = 0;
    test::LoopbackServer m_server;  // last, so it stops first
};

/// A loopback port that nothing listens on.
int ClosedPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, so the port is 0 and `bind` lets the system pick a free one.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    bind(fd, reinterpret_cast<sockaddr*>(&address), length);
    // Overwrites the address with the port that was really assigned.
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    // The socket never called `listen`, and closing it gives the port up, so a connection to it is
    // refused.
    close(fd);
    return ntohs(address.sin_port);
}

/// Fetches an address in a routine and notes what came back.
class Fetcher : public engine::Component {
public:
    explicit Fetcher(std::vector<std::string>& journal) : m_journal(&journal) {}

    // The address is taken by value because a routine outlives the call that starts it; its frame
    // needs a string of its own. The request is a local of that frame too, so it goes when the
    // routine goes.
    engine::Routine Fetch(std::string url) {
        engine::WebRequest request = engine::WebRequest::Get(std::move(url));
        co_await request.Send();
        m_journal->push_back(std::to_string(request.ResponseCode()) + " " + request.Text());
    }
    // Keeps the request in the component rather than in the routine's frame, so destroying the
    // component takes away both the waiting routine and the request it waits on.
    engine::Routine FetchIntoMember(std::string url) {
        m_request = engine::WebRequest::Get(std::move(url));
        co_await m_request.Send();
        m_journal->push_back("resumed " + m_request.Text());
    }

    // Lets a test or another component replace or send the request; the reference is good only
    // while this component lives.
    engine::WebRequest& Request() { return m_request; }

private:
    std::vector<std::string>* m_journal;  // owned by the test, which outlives the component
    engine::WebRequest m_request;
};

/// Waits on a request that another component owns, holding only a `Ref` to that owner.
class Watcher : public engine::Component {
public:
    explicit Watcher(std::vector<std::string>& journal) : m_journal(&journal) {}

    engine::Routine Watch(engine::Ref<Fetcher> owner) {
        // The wait is obtained while the owner is known to exist. Past the `co_await` the owner
        // may be gone, so the routine only tests the `Ref` and does not touch the request again.
        engine::WaitUntil sent = owner->Request().Send();
        co_await std::move(sent);
        m_journal->push_back(owner ? "owner alive" : "owner gone");
    }

private:
    std::vector<std::string>* m_journal;  // owned by the test, which outlives the component
};

class WebRequestTest : public test::EngineTest {
protected:
    // A loopback reply takes real time while frames take almost none, so the cap is generous; it only keeps a
    // broken transfer from looping for good.
    static constexpr int FRAME_CAP = 20'000'000;

    // Checks before each step, so a condition that already holds costs no frame, and once more
    // after the last step so that a success in the final frame still counts.
    bool StepUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < FRAME_CAP; ++frame) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    /// Sends the request and waits out its transfer without stepping frames.
    static bool Finish(engine::WebRequest& request) {
        // The wait that `Send` returns is dropped, since no routine is involved here.
        request.Send();
        engine::WebRequest::FinishPendingTransfers();
        return request.IsDone();
    }

    // Built anew for each test, so gates and answer counts start fresh.
    LoopbackServer server;
    std::vector<std::string> journal;
};

TEST_F(WebRequestTest, RepliesGiveStatusAndBody) {
    struct Case {
        const char* path;
        int status;
        const char* body;
        const char* error;
    };
    // The 404 and 500 rows keep their body and also carry an error text made from the status, such
    // as "HTTP 404".
    for (const Case& c : {Case{"/ok", 200, "hello", ""}, Case{"/missing", 404, "no such page", "HTTP 404"},
                          Case{"/broken", 500, "boom", "HTTP 500"}}) {
        SCOPED_TRACE(c.path);
        engine::WebRequest request = engine::WebRequest::Get(server.Url(c.path));
        // `Get` only prepares the request; nothing has finished before it is sent.
        EXPECT_FALSE(request.IsDone());
        ASSERT_TRUE(Finish(request));
        EXPECT_EQ(request.ResponseCode(), c.status);
        EXPECT_EQ(request.Text(), c.body);
        EXPECT_EQ(request.Error(), c.error);
        EXPECT_EQ(request.IsSuccess(), c.status == 200);
        EXPECT_FALSE(request.IsNetworkError()) << "an error status is still a reply";
    }
}

TEST_F(WebRequestTest, HungServerTimesOut) {
    // Has to exist before the bad timeout is set, or that error would go uncaptured.
    engine::LogCapture log;
    engine::WebRequest request = engine::WebRequest::Get(server.Url("/hang"));
    EXPECT_EQ(request.Timeout(), engine::WebRequest::DEFAULT_TIMEOUT);
    request.SetTimeout(-1.0f);
    EXPECT_TRUE(log.Contains("not a positive number", engine::LogLevel::ERROR));
    // Kept short because "/hang" is certain to run into it.
    request.SetTimeout(0.05f);
    EXPECT_EQ(request.Timeout(), 0.05f);

    ASSERT_TRUE(Finish(request));
    EXPECT_TRUE(request.IsNetworkError());
    EXPECT_FALSE(request.IsSuccess());
    // Without a reply there is no status, and the code reads 0.
    EXPECT_EQ(request.ResponseCode(), 0);
    EXPECT_THAT(request.Error(), HasSubstr("timed out"));
    EXPECT_TRUE(log.Contains("failed", engine::LogLevel::WARNING));
}

TEST_F(WebRequestTest, ClosedPortIsANetworkError) {
    engine::WebRequest request = engine::WebRequest::Get("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/ok");
    ASSERT_TRUE(Finish(request));
    EXPECT_TRUE(request.IsNetworkError());
    EXPECT_FALSE(request.IsSuccess());
    EXPECT_EQ(request.ResponseCode(), 0);
    // Only checked for being present; its wording is not pinned down.
    EXPECT_FALSE(request.Error().empty());
    EXPECT_EQ(request.Text(), "");
}

TEST_F(WebRequestTest, FileAddressesReadAsReplies) {
    engine::WebRequest existing = engine::WebRequest::Get(FileUrl("config.json"));
    ASSERT_TRUE(Finish(existing));
    EXPECT_TRUE(existing.IsSuccess());
    // A file that could be read is presented like an HTTP success, status included.
    EXPECT_EQ(existing.ResponseCode(), 200);
    // Compared byte for byte, so the fixture must keep its spacing and its final newline.
    EXPECT_EQ(existing.Text(), "{\"RebirthCount\": 3}\n");

    engine::WebRequest missing = engine::WebRequest::Get(FileUrl("no-such-file.json"));
    ASSERT_TRUE(Finish(missing));
    // A missing file counts as a failed transfer with code 0, not as a 404 reply.
    EXPECT_TRUE(missing.IsNetworkError());
    EXPECT_FALSE(missing.IsSuccess());
    EXPECT_EQ(missing.ResponseCode(), 0);
    EXPECT_FALSE(missing.Error().empty());
}

TEST_F(WebRequestTest, OtherSchemesAndRedirectsToFilesAreRefused) {
    // Two foreign schemes, an address with no scheme and an empty one.
    for (const char* url : {"ftp://127.0.0.1/config.json", "javascript:alert(1)", "config.json", ""}) {
        SCOPED_TRACE(url);
        engine::LogCapture log;
        engine::WebRequest request = engine::WebRequest::Get(url);
        // `Finish` is not used here: the refusal has to be complete when `Send` returns, before
        // any transfer is waited for.
        request.Send();
        EXPECT_TRUE(request.IsDone()) << "refused at once";
        EXPECT_TRUE(request.IsNetworkError());
        EXPECT_TRUE(log.Contains("refusing", engine::LogLevel::ERROR));
    }
    engine::WebRequest redirected = engine::WebRequest::Get(server.Url("/to-file"));
    ASSERT_TRUE(Finish(redirected));
    EXPECT_TRUE(redirected.IsNetworkError());
    // Looks for a word of the fixture, to show that the file's content did not come through.
    EXPECT_THAT(redirected.Text(), ::testing::Not(HasSubstr("RebirthCount")));
}

TEST_F(WebRequestTest, RoutineAwaitsTheReply) {
    auto& fetcher = Create("fetcher").AddComponent<Fetcher>(journal);
    fetcher.StartRoutine(fetcher.Fetch(server.Url("/ok")));
    // The journal grows only when the routine resumes, and no frame has been stepped yet.
    EXPECT_TRUE(journal.empty()) << "the routine waits for the reply";
    ASSERT_TRUE(StepUntil([&] { return !journal.empty(); }));
    EXPECT_THAT(journal, ::testing::ElementsAre("200 hello"));
}

TEST_F(WebRequestTest, DestroyedOwnerIsNeverResumedEvenWhenTheReplyComes) {
    auto& fetcher = Create("fetcher").AddComponent<Fetcher>(journal);
    fetcher.StartRoutine(fetcher.FetchIntoMember(server.Url("/gate")));
    // Gives the routine time to start and suspend on a request the server is holding back.
    Step(3);
    engine::Destroy(fetcher.GetSceneObject());
    // `Destroy` takes effect during a frame, so the routine is counted as gone only after this
    // step.
    Step();
    EXPECT_EQ(engine.Routines().Count(), 0u);

    server.OpenGate();
    ASSERT_TRUE(StepUntil([&] { return server.GateAnswers() > 0; }));
    // Extra frames for the answer to arrive and for a wrong resumption to show up in the journal.
    Step(10);
    EXPECT_TRUE(journal.empty());
}

TEST_F(WebRequestTest, RequestDestroyedFirstEndsTheWaitOfAnotherComponent) {
    auto& owner = Create("owner").AddComponent<Fetcher>(journal);
    // Only built here; the watcher's routine is what sends it. As "/hang" gives no answer, the
    // wait can end only through the owner's destruction.
    owner.Request() = engine::WebRequest::Get(server.Url("/hang"));
    auto& watcher = Create("watcher").AddComponent<Watcher>(journal);
    watcher.StartRoutine(watcher.Watch(owner));
    Step(3);
    EXPECT_TRUE(journal.empty());

    engine::Destroy(owner.GetSceneObject());
    Step(2);
    // The entry proves two things: the watcher was resumed rather than left waiting, and its `Ref`
    // had already turned false.
    EXPECT_THAT(journal, ::testing::ElementsAre("owner gone"));
}

TEST(WebRequestEscapeTest, EscapesAQueryComponentByteByByte) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    // A space becomes "+", and other escaped bytes become "%" with two lowercase hex digits, so
    // ":" (0x3a) gives "%3a". Text is escaped per UTF-8 byte: the two Chinese characters take
    // three bytes each and yield six escapes.
    for (const Case& c : {
             Case{"", ""},
             Case{"PhoneNumber:123 Suggestion:hi", "PhoneNumber%3a123+Suggestion%3ahi"},
             Case{"a  b", "a++b"},
             Case{"AZaz09-_.~*()", "AZaz09-_.~*()"},
             Case{"&;:<>=?/!#%+$,", "%26%3b%3a%3c%3e%3d%3f%2f%21%23%25%2b%24%2c"},
             Case{"{}|^[]@\\\"'`", "%7b%7d%7c%5e%5b%5d%40%5c%22%27%60"},
             Case{"\t\n\x7f", "%09%0a%7f"},
             Case{"你好", "%e4%bd%a0%e5%a5%bd"},
         }) {
        EXPECT_EQ(engine::WebRequest::EscapeURL(c.text), c.escaped) << c.text;
    }
}

}  // namespace

#pragma once

#include <httplib.h>

#include <csignal>
#include <functional>
#include <string>
#include <thread>

namespace test {

/// An HTTP server on 127.0.0.1 at a free port, answering on its own threads until destroyed. Only the test's
/// server runs on threads; the game code under test polls its requests on the main thread.
class LoopbackServer {
public:
    /// `routes` installs the handlers before the server starts listening.
    explicit LoopbackServer(const std::function<void(httplib::Server&)>& routes) {
        // A reply written to a connection the client already dropped must not end the test process.
        std::signal(SIGPIPE, SIG_IGN);
        routes(m_server);
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
    }
    ~LoopbackServer() {
        // Stopping before the accept loop runs would leave that loop running for good.
        while (!m_server.is_running())
            std::this_thread::yield();
        m_server.stop();
        m_thread.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }
    /// The address with a trailing slash, for a configured host.
    std::string BaseUrl() const { return Url("/"); }

private:
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
};

}  // namespace test

/*
 * Keeps one remembered answer to whether a host can be reached and renews it from the frame loop.
 * SetHost sorts the host into a kind, PollInput counts down and starts a check, and Report stores
 * the result. A folder check ends within the same call, while a web check stays in m_check and is
 * polled on later frames until FinishWebCheck takes its reply.
 */
#include "engine/io/network_reachability.h"

#include <strings.h>

#include <filesystem>
#include <string_view>
#include <system_error>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/web_request.h"

namespace engine {
namespace {

constexpr std::string_view FILE_SCHEME = "file://";

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && strncasecmp(text.data(), prefix.data(), prefix.size()) == 0;
}

/// The folder a file:// host names: the whole path when it ends in "/", else the folder holding it.
std::filesystem::path FolderOf(std::string_view fileUrl) {
    const std::string_view path = fileUrl.substr(FILE_SCHEME.size());
    return std::filesystem::path(path.substr(0, path.rfind('/') + 1));
}

bool FolderExists(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_directory(folder, error);
}

}  // namespace

NetworkReachability& NetworkReachability::Get() {
    return Engine::Current().GetOrAddSystem<NetworkReachability>();
}

NetworkReachability::NetworkReachability() = default;
// Defined here because the header only declares WebRequest, and deleting m_check needs the full
// type.
NetworkReachability::~NetworkReachability() = default;

void NetworkReachability::SetHost(std::string host) {
    // Dropping a request in flight keeps the old host's reply from being reported for the new one.
    m_check.reset();
    m_untilNextCheck = 0.0f;
    m_host = std::move(host);
    if (m_host.empty()) {
        m_kind = HostKind::NONE;
    } else if (StartsWithNoCase(m_host, "http://") || StartsWithNoCase(m_host, "https://")) {
        m_kind = HostKind::WEB;
    } else if (StartsWithNoCase(m_host, FILE_SCHEME)) {
        m_kind = HostKind::FILE;
    } else {
        Log::Error(
            "network reachability: cannot check the host '{}' (only http, https and file:// are); the "
            "network counts as reachable",
            Log::Excerpt(m_host));
        m_kind = HostKind::NONE;
    }
    if (m_kind == HostKind::NONE) m_reachable = true;
}

void NetworkReachability::PollInput() {
    // A forced answer pauses the countdown and the polling; a request already started waits in
    // m_check.
    if (m_kind == HostKind::NONE || m_forced) return;
    if (m_check) {
        if (m_check->Poll()) FinishWebCheck();
        return;
    }
    m_untilNextCheck -= Time::unscaledDeltaTime();
    if (m_untilNextCheck <= 0.0f) StartCheck();
}

void NetworkReachability::StartCheck() {
    m_untilNextCheck = CHECK_INTERVAL;
    if (m_kind == HostKind::FILE) {
        Report(FolderExists(FolderOf(m_host)));
        return;
    }
    m_check = std::make_unique<WebRequest>(m_host);
    m_check->SetTimeout(CHECK_TIMEOUT);
    (void)m_check->Send();
    // A refused connection or a local file may be done at once.
    if (m_check->IsDone()) FinishWebCheck();
}

void NetworkReachability::FinishWebCheck() {
    // Any reply, an error status included, shows the way to the host is open.
    Report(m_check->ResponseCode() > 0);
    m_check.reset();
    // Restarts the wait, so the interval counts from the end of the request, not from its start.
    m_untilNextCheck = CHECK_INTERVAL;
}

void NetworkReachability::Report(bool reachable) {
    if (reachable != m_reachable) {
        Log::Info("network reachability: {} is {}", Log::Excerpt(m_host), reachable ? "reachable" : "unreachable");
    }
    m_reachable = reachable;
}

}  // namespace engine

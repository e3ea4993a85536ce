#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/system.h"

namespace engine {

class WebRequest;

/// What the device reports of its internet reachability, read each frame. A phone asks its connection; the
/// desktop checks the host it is handed (the game's configuration host) in the background of the frame loop:
/// an http(s) host is asked by a GET every `CHECK_INTERVAL` real seconds, never blocking, and is reachable while
/// the last one got a reply of any status; a file:// host is reachable while its folder exists. Without a
/// host, or with one it cannot check, it reports reachable: nothing says otherwise. A forced answer (the
/// command line's offline switch, tests) replaces the check.
class NetworkReachability final : public System {
public:
    /// Real seconds from the end of one check to the start of the next.
    static constexpr float CHECK_INTERVAL = 5.0f;
    /// Real seconds one GET may take before the host counts as unreachable.
    static constexpr float CHECK_TIMEOUT = 3.0f;

    /// The reachability of the current engine (added on first use).
    static NetworkReachability& Get();

    NetworkReachability();
    ~NetworkReachability() override;
    NetworkReachability(const NetworkReachability&) = delete;
    NetworkReachability& operator=(const NetworkReachability&) = delete;

    /// Checks `host` from the next frame on (a file:// address ending in "/" names its folder); the answer stays
    /// as it was until that first check ends. Empty or a host of another kind (logged): no check, reachable.
    void SetHost(std::string host);
    const std::string& Host() const { return m_host; }
    /// Reports `reachable` whatever the checks find; none gives the answer back to them.
    void Force(std::optional<bool> reachable) { m_forced = reachable; }

    /// Whether the device reports internet reachability this frame.
    bool IsReachable() const { return m_forced.value_or(m_reachable); }

    void PollInput() override;

private:
    enum class HostKind { NONE, WEB, FILE };

    void StartCheck();
    void FinishWebCheck();
    void Report(bool reachable);

    std::string m_host;
    HostKind m_kind = HostKind::NONE;
    std::unique_ptr<WebRequest> m_check;
    std::optional<bool> m_forced;
    float m_untilNextCheck = 0.0f;
    bool m_reachable = true;
};

}  // namespace engine

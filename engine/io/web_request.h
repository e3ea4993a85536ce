#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/routine.h"

namespace engine {

/// One GET of an http, https or file:// address over libcurl's multi interface, driven on the main thread without
/// threads or blocking: the transfer moves on whenever it is polled, which awaiting `Send()` does once per frame
/// in the routine pass. https checks the server's certificate and name; redirects may lead to http and https only.
/// Destroying the request cancels its transfer and ends every wait on it.
/// Log lines name the address without its query, which may hold what the player typed.
class WebRequest final {
public:
    /// Seconds a transfer may take in all, connecting included, unless `SetTimeout` says otherwise.
    static constexpr float DEFAULT_TIMEOUT = 10.0f;

    /// A request without an address (a member filled in later); sending it as it is gets refused.
    WebRequest();
    explicit WebRequest(std::string url);
    ~WebRequest();
    WebRequest(WebRequest&& other) noexcept;
    WebRequest& operator=(WebRequest&& other) noexcept;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    /// A GET request of `url`, not sent yet.
    static WebRequest Get(std::string url);
    /// `text` escaped as one query component, byte by byte over its UTF-8: a blank becomes "+"; control and
    /// non-ASCII bytes and the characters &;:<>=?/!#%+$,{}|^[]@\"'` become "%" and two lower-case hex digits.
    static std::string EscapeURL(std::string_view text);
    /// `url` up to its query. A query may carry what the player typed (a phone number in the feedback form), so
    /// log lines name the address only.
    static std::string_view WithoutQuery(std::string_view url);

    /// Real seconds the whole transfer may take; read when the request is sent.
    void SetTimeout(float seconds);
    float Timeout() const;

    /// Starts the transfer and hands back the wait for its end, for `co_await request.Send();` in a routine.
    /// A request is sent once; sending it again is logged and waits on the first transfer. The wait also ends
    /// when the request is destroyed first, so a routine holding a `Ref` to the request's owner can tell.
    WaitUntil Send();
    /// Blocks until every transfer in flight has finished (each ends by its timeout at the latest). Unattended
    /// fixed-step runs call it between frames, so how many frames a request takes does not depend on the network.
    static void FinishPendingTransfers();
    /// Moves a sent transfer on without blocking and reports whether it is done; for callers that do not await.
    bool Poll();

    const std::string& Url() const;
    bool IsDone() const;
    /// Done with a reply of status 200 to 299 (a file:// read counts as 200).
    bool IsSuccess() const;
    /// Done without a complete reply: refused, unreachable, timed out, certificate rejected, unreadable file.
    bool IsNetworkError() const;
    /// The reply's HTTP status (200 for a file read); 0 while pending and when no reply came.
    int ResponseCode() const;
    /// Why the request did not succeed ("HTTP 404" for an error status); empty while pending and on success.
    const std::string& Error() const;
    /// The reply body (also of an error status); empty while pending.
    const std::string& Text() const;

private:
    struct Transfer;

    // Shared only with the waits handed out by `Send`, which observe it weakly.
    std::shared_ptr<Transfer> m_transfer;
};

}  // namespace engine

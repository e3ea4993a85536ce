/*
 * Runs GET requests over libcurl, each with a multi handle of its own, so that a transfer moves
 * only when it is polled. Start checks the address, sets up the handles, lists the transfer as in
 * flight and polls it once. Poll lets curl work and ends in Complete or Fail, which record the
 * outcome and close the handles. WebRequest owns its Transfer through a shared pointer, while the
 * waits from Send hold a weak one. The in-flight list has no lock, so all of this belongs on one
 * thread.
 */
#include "engine/io/web_request.h"

#include <strings.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <curl/curl.h>

#include "engine/core/log.h"

namespace engine {
namespace {

// The game fetches small JSON documents; a reply past this size is cut off as a failure, not kept in memory.
constexpr size_t MAX_BODY_BYTES = size_t{16} * 1024 * 1024;
constexpr long MAX_REDIRECTS = 5;
constexpr double MAX_TIMEOUT_SECONDS = 24.0 * 60.0 * 60.0;
constexpr const char* USER_AGENT = "Marrowvale";

// Lets the getters return a reference even when the request was moved from and has no transfer.
const std::string EMPTY;

// The size check comes first because strncasecmp would otherwise read past the end of a view that
// has no terminator.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && strncasecmp(text.data(), prefix.data(), prefix.size()) == 0;
}

bool HasSupportedScheme(std::string_view url) {
    return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://") || StartsWithNoCase(url, "file://");
}

// The static runs the global setup once, at the first transfer that needs it, and keeps the
// result: after a failure every later transfer fails too.
bool InitCurl() {
    static const CURLcode status = curl_global_init(CURL_GLOBAL_DEFAULT);
    return status == CURLE_OK;
}

struct EasyCloser {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct MultiCloser {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};

// How long one wait for network activity may block when transfers are finished on purpose.
constexpr int WAIT_SLICE_MS = 20;

}  // namespace

// Must stay at one address: curl keeps pointers to the object and its error buffer, and the
// in-flight list holds its address. Moving a WebRequest moves only the pointer to it.
struct WebRequest::Transfer {
    std::string url;
    float timeout = DEFAULT_TIMEOUT;
    std::unique_ptr<CURLM, MultiCloser> multi;
    std::unique_ptr<CURL, EasyCloser> easy;
    std::array<char, CURL_ERROR_SIZE> errorBuffer{};
    std::string body;
    std::string error;
    int responseCode = 0;
    bool sent = false;
    bool done = false;
    bool networkError = false;
    bool bodyTooLarge = false;

    explicit Transfer(std::string address) : url(std::move(address)) {}
    ~Transfer() { Close(); }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    void Start();
    bool Poll();

private:
    bool Configure();
    void Complete(CURLcode result);
    void Fail(std::string reason);
    // Frees the handles, and with them the connection, as soon as the outcome is known.
    void Close();

    static size_t Receive(char* data, size_t size, size_t count, void* user);

public:
    /// Transfers in flight; each leaves the list when it closes, before it goes away.
    static std::vector<Transfer*>& InFlight() {
        static std::vector<Transfer*> inFlight;
        return inFlight;
    }
};

void WebRequest::Transfer::Start() {
    if (sent) {
        Log::Warning("web request: GET {} was already sent; waiting on that transfer", WithoutQuery(url));
        return;
    }
    // Set before the checks, so a refused request counts as sent too, and sending it again just
    // meets the first outcome.
    sent = true;
    if (!HasSupportedScheme(url)) {
        Log::Error("web request: refusing '{}': only http, https and file:// addresses are fetched", WithoutQuery(url));
        Fail("unsupported address");
        return;
    }
    if (!InitCurl()) {
        Fail("libcurl could not be initialised");
        return;
    }
    multi.reset(curl_multi_init());
    easy.reset(curl_easy_init());
    if (!multi || !easy) {
        Fail("libcurl could not create a transfer");
        return;
    }
    if (!Configure()) return;
    if (CURLMcode code = curl_multi_add_handle(multi.get(), easy.get()); code != CURLM_OK) {
        Fail(curl_multi_strerror(code));
        return;
    }
    // Listed before the first Poll, because a transfer that finishes there takes itself off the
    // list. Added afterwards, it would stay listed without handles and FinishPendingTransfers
    // would never end.
    InFlight().push_back(this);
    Poll();
}

bool WebRequest::Transfer::Configure() {
    CURL* handle = easy.get();
    // At least a millisecond, since curl reads 0 as no limit; at most a day, which is no limit in practice.
    const double seconds = std::min(static_cast<double>(timeout), MAX_TIMEOUT_SECONDS);
    // The cap is applied in seconds, before the conversion, so a huge float cannot overflow
    // lround. 10 s gives 10000 ms; 0.0001 s rounds to 0 and is raised to 1.
    const long timeoutMs = std::max(1L, std::lround(seconds * 1000.0));
    // Curl copies the option strings but keeps errorBuffer and this as bare pointers, so both must
    // outlive the easy handle.
    const CURLcode results[] = {
        curl_easy_setopt(handle, CURLOPT_URL, url.c_str()),
        curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L),
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https,file"),
        // A server must not be able to send the game to a local file.
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https"),
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L),
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MAX_REDIRECTS),
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L),
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L),
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, timeoutMs),
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs),
        // No SIGALRM for timeouts: the game owns its signals.
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L),
        curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, ""),
        curl_easy_setopt(handle, CURLOPT_USERAGENT, USER_AGENT),
        curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorBuffer.data()),
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::Receive),
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, this),
    };
    for (CURLcode result : results) {
        if (result != CURLE_OK) {
            // Fail has freed the handles by the time this returns, so Start must stop on false.
            Fail(std::string("libcurl refused an option: ") + curl_easy_strerror(result));
            return false;
        }
    }
    return true;
}

// Called by curl from within curl_multi_perform. A body of exactly the limit passes; the chunk
// that would exceed it is dropped whole, and what came before stays in body. The flag lets
// Complete name the size as the reason.
size_t WebRequest::Transfer::Receive(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    if (transfer.body.size() + bytes > MAX_BODY_BYTES) {
        transfer.bodyTooLarge = true;
        return 0;  // curl ends the transfer with a write error
    }
    transfer.body.append(data, bytes);
    return bytes;
}

bool WebRequest::Transfer::Poll() {
    // Before Start there is no multi handle and the answer is false; after Close it is the
    // recorded true. Either way curl is not touched.
    if (done || !multi) return done;
    int running = 0;
    if (CURLMcode code = curl_multi_perform(multi.get(), &running); code != CURLM_OK) {
        Fail(curl_multi_strerror(code));
        return true;
    }
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi.get(), &queued)) {
        if (message->msg == CURLMSG_DONE) {
            Complete(message->data.result);
            // The loop must end here: Complete has freed the multi handle, and the message with
            // it.
            break;
        }
    }
    return done;
}

// Everything asked of the easy handle, the scheme text included, has to be used before Close frees
// it.
void WebRequest::Transfer::Complete(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    const char* scheme = nullptr;
    curl_easy_getinfo(easy.get(), CURLINFO_SCHEME, &scheme);
    if (result != CURLE_OK) {
        // A transfer can break after its status line arrived, so the code may be 200 here.
        // IsSuccess therefore checks networkError as well.
        responseCode = static_cast<int>(status);
        if (bodyTooLarge) {
            Fail(fmt::format("the reply is larger than {} bytes", MAX_BODY_BYTES));
        } else {
            Fail(errorBuffer[0] != '\0' ? std::string(errorBuffer.data()) : curl_easy_strerror(result));
        }
        return;
    }
    // curl reports no status for a file read; a read that worked is what a 200 would say.
    const bool isFile = scheme && strcasecmp(scheme, "file") == 0;
    responseCode = isFile ? 200 : static_cast<int>(status);
    // An error status is still a complete reply: networkError stays false and the body is kept.
    if (responseCode < 200 || responseCode > 299) {
        error = fmt::format("HTTP {}", responseCode);
        Log::Warning("web request: GET {} answered {}", WithoutQuery(url), error);
    }
    done = true;
    Close();
}

// Ends the transfer without a complete reply. Callers must not use the handles afterwards.
void WebRequest::Transfer::Fail(std::string reason) {
    error = std::move(reason);
    networkError = true;
    done = true;
    Log::Warning("web request: GET {} failed: {}", WithoutQuery(url), error);
    Close();
}

// Runs again from the destructor after a finished transfer, and then finds nothing left to do. The
// easy handle leaves the multi handle before either is freed, the order libcurl asks for.
void WebRequest::Transfer::Close() {
    std::erase(InFlight(), this);
    if (multi && easy) curl_multi_remove_handle(multi.get(), easy.get());
    easy.reset();
    multi.reset();
}

WebRequest::WebRequest() : WebRequest(std::string()) {}

WebRequest::WebRequest(std::string url) : m_transfer(std::make_shared<Transfer>(std::move(url))) {}

WebRequest::~WebRequest() = default;
WebRequest::WebRequest(WebRequest&& other) noexcept = default;
WebRequest& WebRequest::operator=(WebRequest&& other) noexcept = default;

WebRequest WebRequest::Get(std::string url) {
    return WebRequest(std::move(url));
}

// Without a "?" the whole address is returned. The result is a view into the argument and must not
// outlive it.
std::string_view WebRequest::WithoutQuery(std::string_view url) {
    return url.substr(0, url.find('?'));
}

// "a b&c" becomes "a+b%26c". A literal "+" becomes "%2b", so it stays distinct from a blank.
std::string WebRequest::EscapeURL(std::string_view text) {
    constexpr std::string_view RESERVED = "&;:<>=?/!#%+$,{}|^[]@\\\"'`";
    constexpr std::string_view HEX = "0123456789abcdef";
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        // Where char is signed, bytes from 0x80 up would be negative and give a wrong index into
        // HEX.
        const auto byte = static_cast<unsigned char>(c);
        if (byte == ' ') {
            escaped += '+';
        } else if (byte < 32 || byte > 126 || RESERVED.find(c) != std::string_view::npos) {
            escaped += '%';
            escaped += HEX[byte >> 4];
            escaped += HEX[byte & 0x0f];
        } else {
            escaped += c;
        }
    }
    return escaped;
}

void WebRequest::SetTimeout(float seconds) {
    if (!m_transfer) return;
    // Written as a negated comparison so that NaN is caught too.
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
        Log::Error("web request: timeout {} s of GET {} is not a positive number; keeping {} s", seconds,
                   WithoutQuery(m_transfer->url), m_transfer->timeout);
        return;
    }
    if (m_transfer->sent) {
        Log::Warning("web request: GET {} was already sent; the new timeout applies to none",
                     WithoutQuery(m_transfer->url));
    }
    // Once the request is sent, this changes only what Timeout reports; curl got its limit in
    // Configure.
    m_transfer->timeout = seconds;
}

float WebRequest::Timeout() const {
    return m_transfer ? m_transfer->timeout : DEFAULT_TIMEOUT;
}

WaitUntil WebRequest::Send() {
    if (!m_transfer) {
        Log::Error("web request: Send on a request that was moved from");
        // A wait that is over at once, so the awaiting routine is not left hanging.
        return WaitUntil{[] { return true; }};
    }
    m_transfer->Start();
    // The lock keeps the transfer alive during its Poll. Because the wait follows the Transfer and
    // not the WebRequest, it survives a move of the request.
    return WaitUntil{[transfer = std::weak_ptr<Transfer>(m_transfer)] {
        std::shared_ptr<Transfer> alive = transfer.lock();
        return !alive || alive->Poll();
    }};
}

void WebRequest::FinishPendingTransfers() {
    std::vector<Transfer*>& inFlight = Transfer::InFlight();
    while (!inFlight.empty()) {
        // Only the front transfer is waited on and polled until it closes and the next one moves
        // up. Listed transfers still have their multi handle, since Close removes them from the
        // list before freeing it.
        Transfer& transfer = *inFlight.front();
        curl_multi_wait(transfer.multi.get(), nullptr, 0, WAIT_SLICE_MS, nullptr);
        transfer.Poll();  // a finished transfer closes and leaves the list
    }
}

bool WebRequest::Poll() {
    // Stays false for a request that was never sent or was moved from, so a loop on it needs a
    // Send first.
    return m_transfer && m_transfer->Poll();
}

const std::string& WebRequest::Url() const {
    return m_transfer ? m_transfer->url : EMPTY;
}

bool WebRequest::IsDone() const {
    return m_transfer && m_transfer->done;
}

bool WebRequest::IsSuccess() const {
    return IsDone() && !m_transfer->networkError && m_transfer->responseCode >= 200 && m_transfer->responseCode <= 299;
}

bool WebRequest::IsNetworkError() const {
    return IsDone() && m_transfer->networkError;
}

int WebRequest::ResponseCode() const {
    return m_transfer ? m_transfer->responseCode : 0;
}

const std::string& WebRequest::Error() const {
    return m_transfer ? m_transfer->error : EMPTY;
}

const std::string& WebRequest::Text() const {
    return m_transfer ? m_transfer->body : EMPTY;
}

}  // namespace engine

/*
 * Checks an address and hands it to a launcher, either a replaceable callback or a spawned child
 * process. OpenURL runs IsPageAddress first, so neither launcher sees a refused address. Process
 * ids of spawned children stay in one static list, which is swept before the next spawn.
 */
#include "engine/io/open_url.h"

#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr const char* BROWSER_LAUNCHER = "xdg-open";

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && strncasecmp(text.data(), prefix.data(), prefix.size()) == 0;
}

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           strncasecmp(text.data() + text.size() - suffix.size(), suffix.data(), suffix.size()) == 0;
}

// Web pages, and local web pages (a bundled page works offline); any other local file could be a program.
bool IsPageAddress(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else if (StartsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else if (StartsWithNoCase(url, "file:///") && (EndsWithNoCase(url, ".html") || EndsWithNoCase(url, ".htm"))) {
        rest = "local";
    } else {
        return false;
    }
    const bool printable = std::all_of(url.begin(), url.end(), [](char c) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and fail the comparison
        // without this cast.
        const auto byte = static_cast<unsigned char>(c);
        return byte > 0x20 && byte != 0x7f;
    });
    return printable && !rest.empty() && rest.front() != '/';
}

// Launchers that were started and not yet waited for; reaped when the next one starts, so none lingers long
// as a zombie and the main thread never blocks on one.
std::vector<pid_t>& Launched() {
    static std::vector<pid_t> launched;
    return launched;
}

void ReapFinished() {
    std::erase_if(Launched(), [](pid_t pid) {
        int status = 0;
        // Zero means the child still runs and stays listed. Its own id means it has ended, and -1
        // means there is nothing to wait for; both drop the entry.
        return waitpid(pid, &status, WNOHANG) != 0;
    });
}

bool SpawnBrowserLauncher(const std::string& url) {
    ReapFinished();
    std::string program = BROWSER_LAUNCHER;
    std::string argument = url;
    // The argument array wants writable, null-terminated text, hence the local copies, which must
    // live until the spawn call returns.
    std::array<char*, 3> argv = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp searches PATH and returns the error number itself, so the message comes from
    // status and not from errno.
    if (int status = posix_spawnp(&pid, BROWSER_LAUNCHER, nullptr, nullptr, argv.data(), environ); status != 0) {
        Log::Error("OpenURL: cannot start {}: {}", BROWSER_LAUNCHER, std::strerror(status));
        return false;
    }
    Launched().push_back(pid);
    return true;
}

URLLauncher& CurrentLauncher() {
    static URLLauncher launcher;
    return launcher;
}

}  // namespace

bool OpenURL(std::string_view url) {
    if (!IsPageAddress(url)) {
        Log::Error("OpenURL: refusing '{}': only http and https addresses and local .html pages are opened", url);
        return false;
    }
    const std::string address(url);
    const URLLauncher& launcher = CurrentLauncher();
    return launcher ? launcher(address) : SpawnBrowserLauncher(address);
}

void SetURLLauncher(URLLauncher launcher) {
    CurrentLauncher() = std::move(launcher);
}

}  // namespace engine

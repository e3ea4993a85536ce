#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Starts whatever opens a checked web address; true when it started.
using URLLauncher = std::function<bool(const std::string& url)>;

/// Opens `url` in the system browser: `xdg-open` with the address as its one argument, no shell in between.
/// Only http and https addresses and file:// addresses of .html pages, without blanks or control characters, are
/// opened; anything else is logged and refused. Returns whether the browser launcher started (not whether a page
/// appeared).
bool OpenURL(std::string_view url);

/// Replaces the launcher that `OpenURL` hands its checked address to (tests record it instead of opening a
/// browser); an empty launcher brings back `xdg-open`.
void SetURLLauncher(URLLauncher launcher);

}  // namespace engine

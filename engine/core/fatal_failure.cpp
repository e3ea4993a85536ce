#include "engine/core/fatal_failure.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// A fixed buffer: the reason is written when memory has run out.
std::array<char, 512> g_reason{};
size_t g_length = 0;
bool g_raised = false;

void Append(std::string_view text) noexcept {
    const size_t count = std::min(text.size(), g_reason.size() - g_length);
    std::copy_n(text.data(), count, g_reason.data() + g_length);
    g_length += count;
}

}  // namespace

void FatalFailure::Raise(std::string_view who, std::string_view what) noexcept {
    if (Engine::HasCurrent()) Engine::Current().RequestQuit();
    if (g_raised) return;
    g_raised = true;
    Append(who);
    Append(": ");
    Append(what);
    Append(" ran out of memory");
    try {
        Log::Error("{}; the run ends", Reason());
    } catch (...) {
        // The log needs memory too; standard error does not.
        std::fwrite(g_reason.data(), 1, g_length, stderr);
        std::fputc('\n', stderr);
    }
}

bool FatalFailure::Raised() noexcept {
    return g_raised;
}

std::string_view FatalFailure::Reason() noexcept {
    return {g_reason.data(), g_length};
}

void FatalFailure::Reset() noexcept {
    g_raised = false;
    g_length = 0;
}

}  // namespace engine

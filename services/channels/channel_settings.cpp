/*
 * Keeps the process-wide channel settings and turns host names into values. `SetHost` has no name
 * table of its own: it compares the name with `HostName` of each entry in `HOSTS`.
 */
#include "services/channels/channel_settings.h"

#include <array>

#include "engine/core/log.h"

namespace {

// A new host must be listed here as well as in `HostName`, or `SetHost` treats its name as
// unknown.
constexpr std::array<ChannelHost, 4> HOSTS{ChannelHost::NONE, ChannelHost::OPPO, ChannelHost::XIAOMI,
                                           ChannelHost::HYKB};

}  // namespace

ChannelSettings& ChannelSettings::Instance() {
    static ChannelSettings settings;
    return settings;
}

void ChannelSettings::Reset() {
    Instance() = ChannelSettings{};
}

std::string_view ChannelSettings::HostName(ChannelHost host) {
    switch (host) {
        case ChannelHost::NONE:
            return "none";
        case ChannelHost::OPPO:
            return "oppo";
        case ChannelHost::XIAOMI:
            return "xiaomi";
        case ChannelHost::HYKB:
            return "hykb";
    }
    return "none";
}

void ChannelSettings::SetHost(std::string_view name) {
    for (ChannelHost host : HOSTS) {
        // The match is exact, so "Oppo" with a capital is unknown.
        if (HostName(host) == name) {
            Host = host;
            return;
        }
    }
    engine::Log::Error("unknown channel host \"{}\" (none, oppo, xiaomi or hykb); running none",
                       engine::Log::Excerpt(name));
    // An earlier valid choice is dropped too, not kept.
    Host = ChannelHost::NONE;
}

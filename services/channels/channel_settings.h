#pragma once

#include <string>
#include <string_view>

/// The channel whose login host the game runs. The desktop runs none.
enum class ChannelHost { NONE, OPPO, XIAOMI, HYKB };

/// Which channel host the build runs and the channel secrets it needs: build-time settings that belong to the
/// maker. The secret is never logged.
class ChannelSettings final {
public:
    static ChannelSettings& Instance();
    /// The built-in values, as at launch.
    static void Reset();

    /// The host's name as `SetHost` takes it: "none", "oppo", "xiaomi" or "hykb".
    static std::string_view HostName(ChannelHost host);
    /// Sets `Host` by its name; an unknown name is logged and counts as "none".
    void SetHost(std::string_view name);

    ChannelHost Host = ChannelHost::NONE;
    /// The Oppo application secret: 32 lower-case hex digits.
    std::string OppoAppSecret = "5c0e8a3f71d94b26e8f03a5c9d17b4e2";
};

#pragma once

#include <string>

/// Where the participant list gets bot nicknames: the nickname table of the lobby, which sits above the run
/// model. Start-up installs it; until then bots go unnamed.
class RandomNamesPort {
public:
    virtual ~RandomNamesPort() = default;

    /// One nickname drawn uniformly from the table; empty when none is installed.
    virtual std::string GetRandomName() { return {}; }
};

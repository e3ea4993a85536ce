#pragma once

#include <string>
#include <vector>

/// What the save manager asks of the authored content, which sits above the framework. The content installs
/// its answer at start-up; until then there are no characters.
class CharacterRosterPort {
public:
    virtual ~CharacterRosterPort() = default;

    /// The item names of every authored character, in content order.
    virtual std::vector<std::string> CharacterNames() const { return {}; }
};

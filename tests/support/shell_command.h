#pragma once

#include <string>

namespace test {

/// What a shell command printed on standard output and its exit status (−1 when it did not exit normally).
struct CommandResult {
    std::string output;
    int status = -1;
};

/// Runs `command` through the shell and waits for it to end.
CommandResult RunShellCommand(const std::string& command);

}  // namespace test

/*
 * Runs a command through a pipe, gathers its output in chunks of up to 255 characters and then
 * turns the wait status into an exit code.
 */
#include "tests/support/shell_command.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <memory>

namespace test {

CommandResult RunShellCommand(const std::string& command) {
    CommandResult result;
    std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), &pclose);
    std::array<char, 256> buffer{};
    while (pipe && fgets(buffer.data(), buffer.size(), pipe.get()))
        result.output += buffer.data();
    // Releasing the pointer first keeps its deleter from closing the pipe a second time. The −1 of
    // a failed popen or pclose does not count as a normal exit, so the status becomes −1.
    const int waited = pipe ? pclose(pipe.release()) : -1;
    result.status = WIFEXITED(waited) ? WEXITSTATUS(waited) : -1;
    return result;
}

}  // namespace test

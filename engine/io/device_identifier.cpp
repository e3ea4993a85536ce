#include "engine/io/device_identifier.h"

#include <cstdint>
#include <fstream>
#include <optional>
#include <random>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/io/player_prefs.h"

namespace engine {
namespace {

constexpr std::string_view BLANKS = " \t\r\n";

/// The first line of `file` without surrounding blanks, when it can be read and holds something.
std::optional<std::string> MachineIdIn(std::string_view file) {
    std::ifstream in{std::string(file)};
    std::string line;
    if (!in || !std::getline(in, line)) return std::nullopt;
    const size_t first = line.find_first_not_of(BLANKS);
    if (first == std::string::npos) return std::nullopt;
    return line.substr(first, line.find_last_not_of(BLANKS) - first + 1);
}

/// Not the engine's random service: a seeded run must draw the same game whatever this id is.
std::string MadeId() {
    std::random_device source;
    std::uniform_int_distribution<uint32_t> draw;
    std::string id;
    for (int part = 0; part < 4; ++part)
        id += fmt::format("{:08x}", draw(source));
    return id;
}

}  // namespace

std::string DeviceIdentifier::Get() {
    return Read(MACHINE_ID_FILES, PlayerPrefs::Store());
}

std::string DeviceIdentifier::Read(std::span<const std::string_view> machineIdFiles, PreferenceStore& prefs) {
    for (std::string_view file : machineIdFiles) {
        if (std::optional<std::string> id = MachineIdIn(file)) return *id;
    }
    std::string kept = prefs.GetString(PREFS_KEY);
    if (!kept.empty()) return kept;
    kept = MadeId();
    if (!prefs.SetString(PREFS_KEY, kept)) {
        Log::Warning("device identifier: the made id cannot be saved; another run will make another");
    } else {
        Log::Info("device identifier: no machine id is readable; made one and kept it in the preferences");
    }
    return kept;
}

}  // namespace engine

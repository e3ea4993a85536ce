#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class PreferenceStore;

/// The device's unique identifier: the system's machine id when one is readable, else an id made once and kept
/// in the preference store, so it stays the same from run to run.
class DeviceIdentifier final {
public:
    /// Where Linux keeps the machine id, tried in this order.
    static constexpr std::array<std::string_view, 2> MACHINE_ID_FILES{"/etc/machine-id", "/var/lib/dbus/machine-id"};
    /// The preference that keeps a made id.
    static constexpr std::string_view PREFS_KEY = "engine.DeviceUniqueIdentifier";

    /// The identifier of this device, from the machine id files and the running engine's preferences.
    static std::string Get();
    /// The first line of the first of `machineIdFiles` that is readable and holds more than blanks; else the id
    /// kept in `prefs`, made (32 lower-case hex digits from the system's random source) and kept there when it
    /// holds none.
    static std::string Read(std::span<const std::string_view> machineIdFiles, PreferenceStore& prefs);
};

}  // namespace engine

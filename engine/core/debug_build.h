#pragma once

namespace engine {

/// The engine's debug-build flag: on unless compiled with NDEBUG. Tests may play the other build.
class DebugBuild final {
public:
    static bool IsOn() { return s_on; }
    static void Set(bool on) { s_on = on; }
    /// The compiled build, as at launch.
    static void Reset() { s_on = COMPILED; }

private:
#ifdef NDEBUG
    static constexpr bool COMPILED = false;
#else
    static constexpr bool COMPILED = true;
#endif
    static inline bool s_on = COMPILED;
};

}  // namespace engine

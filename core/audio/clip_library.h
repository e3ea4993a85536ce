#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/system.h"

namespace engine {
class AudioClip;
}

/// The decoded clips of the running engine by resources path: a clip is decoded on its first request and kept,
/// and a missing one is looked for (and logged) once. Every player of sound goes through it, as decoding on each
/// play would stall a frame.
class ClipLibrary final : public engine::System {
public:
    /// The running engine's library, added on first use.
    static ClipLibrary& Get();

    /// The clip at `path` (without extension); null when `path` is empty or names no readable clip.
    std::shared_ptr<const engine::AudioClip> Find(std::string_view path);

private:
    std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>> m_clips;
};

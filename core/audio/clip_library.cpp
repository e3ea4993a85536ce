#include "core/audio/clip_library.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/engine.h"

ClipLibrary& ClipLibrary::Get() {
    return engine::Engine::Current().GetOrAddSystem<ClipLibrary>();
}

std::shared_ptr<const engine::AudioClip> ClipLibrary::Find(std::string_view path) {
    if (path.empty()) return nullptr;
    if (auto found = m_clips.find(path); found != m_clips.end()) return found->second;
    // A missing clip is kept as null too, so its one log line is not repeated on every request.
    return m_clips.emplace(std::string(path), engine::AudioClip::Load(path)).first->second;
}

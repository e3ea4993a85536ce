/*
 * Decodes a sound file whole through libsndfile and hands the samples to an immutable, shared
 * clip. The file handle closes when Load returns, so playback needs only memory.
 */
#include "engine/audio/audio_clip.h"

#include <sndfile.h>

#include <atomic>
#include <filesystem>

#include "engine/audio/sound_file.h"
#include "engine/core/log.h"
#include "engine/io/resources.h"

namespace engine {
namespace {

// Starts at 1, so the first clips never carry id 0; atomic, so clips made on several threads still
// get distinct ids.
std::atomic<uint64_t> g_nextClipId{1};

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view path) {
    std::optional<std::filesystem::path> file = Resources::FindFile(path, {".ogg", ".flac", ".wav"});
    if (!file) return nullptr;
    // libsndfile wants the format zeroed before it opens a file for reading.
    SF_INFO info{};
    SoundFile sound(sf_open(file->string().c_str(), SFM_READ, &info));
    if (!sound) {
        Log::Error("audio: cannot decode {}: {}", file->string(), sf_strerror(nullptr));
        return nullptr;
    }
    if (info.channels != 1 && info.channels != 2) {
        Log::Error("audio: {} has {} channels; only mono and stereo clips play", file->string(), info.channels);
        return nullptr;
    }
    std::vector<int16_t> samples(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
    const sf_count_t read = sf_readf_short(sound.get(), samples.data(), info.frames);
    if (read != info.frames) {
        Log::Error("audio: {} ended after {} of {} frames; the clip keeps what was read", file->string(), read,
                   info.frames);
        // Cuts the unread zeros, which would count as length: 100 stereo frames read leave 200
        // samples.
        samples.resize(static_cast<size_t>(read) * static_cast<size_t>(info.channels));
    }
    return std::make_shared<const AudioClip>(std::string(path), std::move(samples), info.channels, info.samplerate);
}

// The length is samples / channels / frequency: 88200 stereo samples at 44100 Hz last 1 s. Neither
// divisor may be 0.
AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int channels, int frequency)
    : m_name(std::move(name)),
      m_samples(std::move(samples)),
      m_channels(channels),
      m_frequency(frequency),
      m_length(static_cast<float>(static_cast<double>(m_samples.size()) / channels / frequency)),
      m_id(g_nextClipId++) {}

}  // namespace engine

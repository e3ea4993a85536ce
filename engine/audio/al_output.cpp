/*
 * Owns the OpenAL device and context the game's sound goes to, in one of two forms. OpenDevice
 * plays on the default output, while OpenLoopback opens a device whose mix is fetched by calling
 * Render. Both return null after logging when something is missing, and both make the context
 * current before constructing the AlOutput. BufferFor uploads each clip once and keeps its buffer
 * until the output is destroyed.
 */
#include "engine/audio/al_output.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/audio/al_buffer.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace engine {
namespace {

struct CloseDevice {
    void operator()(ALCdevice* device) const { alcCloseDevice(device); }
};
struct DestroyContext {
    // The context is released from being current first, as OpenAL does not allow a current context
    // to be destroyed.
    void operator()(ALCcontext* context) const {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
};
using Device = std::unique_ptr<ALCdevice, CloseDevice>;
using Context = std::unique_ptr<ALCcontext, DestroyContext>;

}  // namespace

struct AlOutput::Impl {
    // Members go in reverse: buffers while the context is current, then the context, then the device.
    Device device;
    Context context;
    // Set only by OpenLoopback; null marks an output that plays on a device.
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
    // Keyed by the clip's id.
    std::map<uint64_t, std::unique_ptr<AlBuffer>> buffers;
    std::vector<float> mixed;  // one frame's mix, kept to spare an allocation a frame
};

// The distance model belongs to the current context, so one must be current by now.
AlOutput::AlOutput(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {
    // Sources are placed in OpenAL units; see AudioSource for the scale and the distances.
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
}

AlOutput::~AlOutput() = default;

std::unique_ptr<AlOutput> AlOutput::OpenDevice() {
    auto impl = std::make_unique<Impl>();
    impl->device.reset(alcOpenDevice(nullptr));
    if (!impl->device) {
        Log::Warning("audio: no output device; the game plays silently");
        return nullptr;
    }
    impl->context.reset(alcCreateContext(impl->device.get(), nullptr));
    // On this early return impl destroys the context, if there is one, and then closes the device.
    if (!impl->context || !alcMakeContextCurrent(impl->context.get())) {
        Log::Warning("audio: the output device refused a context; the game plays silently");
        return nullptr;
    }
    return std::unique_ptr<AlOutput>(new AlOutput(std::move(impl)));
}

std::unique_ptr<AlOutput> AlOutput::OpenLoopback() {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        Log::Error("audio: the OpenAL library has no loopback device; nothing is recorded");
        return nullptr;
    }
    auto openLoopback =
        reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto impl = std::make_unique<Impl>();
    impl->renderSamples = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    // A null entry point leaves the device null, so the check below covers both failures.
    impl->device.reset(openLoopback ? openLoopback(nullptr) : nullptr);
    if (!impl->device || !impl->renderSamples) {
        Log::Error("audio: cannot open the loopback device; nothing is recorded");
        return nullptr;
    }
    // No HRTF, so the mix is plain stereo panning and the same on every machine; float, as the library dithers
    // 16-bit output, which would make silence noise.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 LOOPBACK_FREQUENCY,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 0};
    impl->context.reset(alcCreateContext(impl->device.get(), attributes));
    if (!impl->context || !alcMakeContextCurrent(impl->context.get())) {
        Log::Error("audio: the loopback device refused float stereo at {} Hz; nothing is recorded", LOOPBACK_FREQUENCY);
        return nullptr;
    }
    return std::unique_ptr<AlOutput>(new AlOutput(std::move(impl)));
}

unsigned int AlOutput::BufferFor(const AudioClip& clip) {
    // The entry is added before its buffer is made, and only a new entry gets one. A clip the
    // library refused keeps its entry with id 0, so it is not uploaded or logged again.
    auto [it, added] = m_impl->buffers.try_emplace(clip.Id());
    if (added) it->second = std::make_unique<AlBuffer>(clip);
    return it->second->Id();
}

void AlOutput::Render(int64_t frames, std::vector<int16_t>& out) {
    // Does nothing for an output made by OpenDevice. Otherwise the samples are appended to out,
    // and what it already holds stays.
    if (!m_impl->renderSamples || frames <= 0) return;
    std::vector<float>& mixed = m_impl->mixed;
    // One float per channel and frame, interleaved: 480 stereo frames need 960.
    mixed.resize(static_cast<size_t>(frames) * LOOPBACK_CHANNELS);
    m_impl->renderSamples(m_impl->device.get(), mixed.data(), static_cast<ALCsizei>(frames));
    // Clamping comes before scaling, so a loud mix cannot overflow 16 bits: 1.5 becomes 32767,
    // -1.0 becomes -32767, and 0.5 gives 16383.5, which rounds to 16384.
    for (float sample : mixed)
        out.push_back(static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f)));
}

}  // namespace engine

#pragma once

namespace engine {

class AudioClip;

/// One OpenAL buffer holding a clip's samples; deleted when it goes (its context must still be current).
class AlBuffer final {
public:
    explicit AlBuffer(const AudioClip& clip);
    ~AlBuffer();
    AlBuffer(const AlBuffer&) = delete;
    AlBuffer& operator=(const AlBuffer&) = delete;

    /// 0 when the library refused the buffer (logged once, when made); sources play nothing from it.
    unsigned int Id() const { return m_id; }

private:
    unsigned int m_id = 0;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class AudioClip;

// Identifies one playing of a clip; 0 is never handed out.
using VoiceId = std::uint64_t;

// Where the sound system's voices are heard: the window's sound device, or nothing. The sound system keeps
// the timing itself, so an output that drops a voice (no device, too many voices) changes nothing for the
// game.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void Play(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, float volume,
                      bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // Once a frame, after the frame's voices were started and stopped.
    virtual void Update() {}
};

}  // namespace engine

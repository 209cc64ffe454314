#pragma once

#include "Engine/Audio/AudioOutput.h"
#include "Engine/Audio/MasterLimiter.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace engine {
class World;
}

namespace engine::sdl {

// Plays the sound system's voices through SDL2_mixer: each clip is converted once to the device format
// and kept while the clip lives; each voice takes a free mixer channel (more are allocated when all are
// busy, up to MAX_CHANNELS; past that the voice is not heard). Voices are mixed with headroom and the
// master mix goes through a limiter, so that many effects at once get quieter instead of distorting.
class SdlAudioOutput : public AudioOutput {
public:
    static constexpr int FREQUENCY = 44100;
    static constexpr int INITIAL_CHANNELS = 32;
    static constexpr int MAX_CHANNELS = 256;

    // Null, after a warning, when no sound device can be opened.
    static std::unique_ptr<SdlAudioOutput> Open();
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    void Play(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Update() override;

private:
    struct Converted {
        std::weak_ptr<const AudioClip> Clip;
        std::vector<std::int16_t> Pcm;  // interleaved stereo at FREQUENCY
        Mix_Chunk* Chunk = nullptr;
    };

    SdlAudioOutput(bool ownsAudioSubsystem, int channelCount);
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    int FreeChannel();
    int ChannelOf(VoiceId voice) const;
    static void PostMix(void* self, std::uint8_t* stream, int bytes);

    bool _ownsAudioSubsystem;
    int _channelCount;
    std::vector<VoiceId> _channelVoices;  // the voice last started on each channel
    std::unordered_map<const AudioClip*, Converted> _converted;
    MasterLimiter _limiter;  // touched only by the mixer's thread once playing
};

// Opens the sound device for the world's AudioSystem. Without a device, logs a warning and the game stays
// silent with the same timing.
void AttachAudioOutput(World& world);
// Closes the device (before SDL_Quit); the sound system keeps its timing.
void DetachAudioOutput(World& world);

}  // namespace engine::sdl

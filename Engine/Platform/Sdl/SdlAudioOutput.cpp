/*
 * Plays voices on SDL2_mixer channels, with clips converted beforehand to 16-bit stereo at the
 * device rate. Play fetches or makes the clip's chunk, finds a free channel and notes the voice
 * there, which is how Stop and SetVolume find it again. Update has to be called regularly: it
 * clears finished voices and frees chunks whose clips are gone. The mixed output passes through
 * the limiter in PostMix, which runs on the mixer's thread. AttachAudioOutput hands the output to
 * the world's AudioSystem, and DetachAudioOutput takes it away.
 */
#include "Engine/Platform/Sdl/SdlAudioOutput.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace engine::sdl {
namespace {
constexpr int OUTPUT_CHANNELS = 2;
constexpr int CHUNK_SAMPLES = 1024;

// Effects are normalised near full scale. Each voice enters the mix well below it, so that several can
// overlap before the mixer's sum saturates; the limiter's make-up gain brings a lone effect back to about
// half of full scale and holds a crowd of them under its ceiling.
constexpr float VOICE_HEADROOM = 0.22f;
constexpr MasterLimiter::Settings LIMITER{.MakeUpGain = 2.4f, .Ceiling = 0.89f, .Release = 0.25f};

// The mixer counts volume from 0 to 128. Full volume gives 1 * 0.22 * 128 = 28.16, so 28, and half
// volume gives 14; values outside 0 to 1 are clamped first.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * VOICE_HEADROOM * MIX_MAX_VOLUME));
}

// Mono at the clip's rate to interleaved stereo 16-bit at the device rate, by linear interpolation.
std::vector<std::int16_t> ToDeviceFormat(const AudioClip& clip) {
    const std::size_t count = clip.SampleCount();
    // Clip samples per output frame: a clip at 22050 Hz has a step of 0.5, so 1000 samples become
    // 2000 frames. An empty clip gives no frames, so count - 1 below is not reached with a count
    // of 0.
    const double step = static_cast<double>(clip.SampleRate()) / SdlAudioOutput::FREQUENCY;
    const auto frames = static_cast<std::size_t>(std::floor(static_cast<double>(count) / step));
    std::vector<std::int16_t> out;
    out.reserve(frames * OUTPUT_CHANNELS);
    for (std::size_t f = 0; f < frames; ++f) {
        const double position = static_cast<double>(f) * step;
        const auto i = static_cast<std::size_t>(position);
        const float t = static_cast<float>(position - static_cast<double>(i));
        const float a = clip.Sample(std::min(i, count - 1));
        // The last frame can fall between the final sample and the end. In the example above,
        // frame 1999 is at position 999.5, where sample 1000 does not exist and sample 999 is used
        // for both ends.
        const float b = clip.Sample(std::min(i + 1, count - 1));
        const float value = std::clamp(a + (b - a) * t, -1.f, 1.f);
        const auto sample = static_cast<std::int16_t>(std::lround(value * 32767.f));
        for (int c = 0; c < OUTPUT_CHANNELS; ++c) out.push_back(sample);
    }
    return out;
}
}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open() {
    bool ownsSubsystem = false;
    // Audio may already be running for someone else, so only a subsystem started here is shut down
    // again, both on failure below and in the destructor.
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning("No sound: {}", SDL_GetError());
            return nullptr;
        }
        ownsSubsystem = true;
    }
    // No format changes allowed: SDL converts for the device, so chunks can be made in one known format.
    if (Mix_OpenAudioDevice(FREQUENCY, AUDIO_S16SYS, OUTPUT_CHANNELS, CHUNK_SAMPLES, nullptr, 0) != 0) {
        Log::Warning("No sound device: {}", Mix_GetError());
        if (ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    const int channels = Mix_AllocateChannels(INITIAL_CHANNELS);
    auto output = std::unique_ptr<SdlAudioOutput>(new SdlAudioOutput(ownsSubsystem, channels));
    // The callback gets a plain pointer to the object, so it is registered once construction is
    // complete and removed first in the destructor.
    Mix_SetPostMix(&SdlAudioOutput::PostMix, output.get());
    return output;
}

SdlAudioOutput::SdlAudioOutput(bool ownsAudioSubsystem, int channelCount)
    : _ownsAudioSubsystem(ownsAudioSubsystem),
      _channelCount(channelCount),
      _channelVoices(static_cast<std::size_t>(channelCount), 0),
      _limiter(FREQUENCY, OUTPUT_CHANNELS, LIMITER) {}

void SdlAudioOutput::PostMix(void* self, std::uint8_t* stream, int bytes) {
    if (self == nullptr || stream == nullptr || bytes <= 0) return;
    auto* samples = reinterpret_cast<std::int16_t*>(stream);
    static_cast<SdlAudioOutput*>(self)->_limiter.Process(
        std::span<std::int16_t>(samples, static_cast<std::size_t>(bytes) / sizeof(std::int16_t)));
}

// The order matters: the callback is removed before the limiter it uses goes, and channels are
// halted before the samples they read are freed. The chunks are freed while the mixer is still
// open.
SdlAudioOutput::~SdlAudioOutput() {
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    for (auto& [key, converted] : _converted) Mix_FreeChunk(converted.Chunk);
    _converted.clear();
    Mix_CloseAudio();
    if (_ownsAudioSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Clips are looked up by address, and a new clip can get the address of one that died. The weak
// pointer tells them apart: if it no longer leads to this clip, the old chunk is freed and a new
// one made.
Mix_Chunk* SdlAudioOutput::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    auto it = _converted.find(clip.get());
    if (it != _converted.end() && it->second.Clip.lock() == clip) return it->second.Chunk;
    if (it != _converted.end()) {
        Mix_FreeChunk(it->second.Chunk);
        _converted.erase(it);
    }
    Converted converted{clip, ToDeviceFormat(*clip), nullptr};
    if (converted.Pcm.empty()) return nullptr;
    // The chunk borrows the samples instead of copying them, so Pcm is put in its final place
    // first. Map elements keep their address when the map grows, and Pcm must not be resized while
    // the chunk exists.
    auto& stored = _converted.emplace(clip.get(), std::move(converted)).first->second;
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(stored.Pcm.data()),
                                         static_cast<Uint32>(stored.Pcm.size() * sizeof(std::int16_t)));
    if (chunk == nullptr) {
        Log::Warning("Sound '{}' could not be prepared: {}", clip->Name(), Mix_GetError());
        _converted.erase(clip.get());
        return nullptr;
    }
    stored.Chunk = chunk;
    return chunk;
}

// When all channels are busy their number doubles, so growing from 32 to 64 returns channel 32,
// the first new one. The count is taken from what the mixer really allocated, and -1 means there
// is no channel to be had.
int SdlAudioOutput::FreeChannel() {
    for (int channel = 0; channel < _channelCount; ++channel)
        if (Mix_Playing(channel) == 0) return channel;
    if (_channelCount >= MAX_CHANNELS) return -1;
    const int first = _channelCount;
    _channelCount = Mix_AllocateChannels(std::min(_channelCount * 2, MAX_CHANNELS));
    _channelVoices.resize(static_cast<std::size_t>(_channelCount), 0);
    return first < _channelCount ? first : -1;
}

int SdlAudioOutput::ChannelOf(VoiceId voice) const {
    // 0 marks a channel without a voice, so searching for it would find an idle channel.
    if (voice == 0) return -1;
    const auto it = std::find(_channelVoices.begin(), _channelVoices.end(), voice);
    return it == _channelVoices.end() ? -1 : static_cast<int>(it - _channelVoices.begin());
}

void SdlAudioOutput::Play(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, float volume,
                          bool loop) {
    if (!clip) return;
    Mix_Chunk* chunk = ChunkFor(clip);
    const int channel = chunk != nullptr ? FreeChannel() : -1;
    if (channel < 0) return;
    Mix_Volume(channel, MixerVolume(volume));
    // The mixer takes the number of repeats: -1 loops without end and 0 plays once. The voice is
    // noted only after a successful start.
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return;
    _channelVoices[static_cast<std::size_t>(channel)] = voice;
}

void SdlAudioOutput::Stop(VoiceId voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    _channelVoices[static_cast<std::size_t>(channel)] = 0;
}

void SdlAudioOutput::SetVolume(VoiceId voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void SdlAudioOutput::Update() {
    std::vector<const Mix_Chunk*> playing;
    for (int channel = 0; channel < _channelCount; ++channel) {
        if (Mix_Playing(channel) == 0) {
            // With the entry cleared, a late Stop or SetVolume for a finished voice finds no
            // channel and does nothing.
            _channelVoices[static_cast<std::size_t>(channel)] = 0;
            continue;
        }
        playing.push_back(Mix_GetChunk(channel));
    }
    // Chunks of clips nobody holds any more go once no channel plays them.
    for (auto it = _converted.begin(); it != _converted.end();) {
        // A clip may be dropped while its sound is still heard, and freeing its chunk would cut
        // the sound off.
        const bool inUse = std::find(playing.begin(), playing.end(), it->second.Chunk) != playing.end();
        if (!it->second.Clip.expired() || inUse) {
            ++it;
            continue;
        }
        Mix_FreeChunk(it->second.Chunk);
        it = _converted.erase(it);
    }
}

void AttachAudioOutput(World& world) {
    AudioSystem& audio = world.Service<AudioSystem>();
    if (auto output = SdlAudioOutput::Open()) {
        audio.SetOutput(std::move(output));
        return;
    }
    Log::Warning("Sound is off: the game runs silent");
}

// FindService is used so that detaching does not create an AudioSystem in a world that has none.
void DetachAudioOutput(World& world) {
    if (AudioSystem* audio = world.FindService<AudioSystem>()) audio->SetOutput(nullptr);
}

}  // namespace engine::sdl

#pragma once

#include "Engine/Audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

enum class Waveform { Sine, Square, Saw, Triangle };

// Loudness over time: a linear rise over Attack, Hold at full, then an exponential fall with time constant
// Decay (seconds). Tremolo multiplies it by 1 - depth * (0.5 + 0.5 sin(2 pi rate t)).
struct Envelope {
    float Attack = 0.002f;
    float Hold = 0.f;
    float Decay = 0.1f;
    float TremoloRate = 0.f;
    float TremoloDepth = 0.f;
};

// A tone whose frequency slides exponentially from StartFrequency to EndFrequency over Duration.
struct ToneSpec {
    Waveform Shape = Waveform::Sine;
    float StartFrequency = 440.f;
    float EndFrequency = 440.f;
    float Duration = 0.2f;
    float Gain = 1.f;
    engine::Envelope Envelope = {};
    // Frequency wobble: relative depth and rate in Hz.
    float VibratoDepth = 0.f;
    float VibratoRate = 0.f;
};

// White noise through a low-pass filter whose cut-off slides from LowPassStart to LowPassEnd (Hz).
struct NoiseSpec {
    float Duration = 0.2f;
    float Gain = 1.f;
    engine::Envelope Envelope = {};
    float LowPassStart = 8000.f;
    float LowPassEnd = 8000.f;
    std::uint32_t Seed = 1u;
};

// Short sound effects made in code, so the game needs no sound files. Every clip is mono at 44100 Hz,
// normalised below full scale, and the same on every call.
class Synth {
public:
    static std::shared_ptr<const AudioClip> Tone(std::string name, const ToneSpec& tone);
    static std::shared_ptr<const AudioClip> Noise(std::string name, const NoiseSpec& noise);

    static std::shared_ptr<const AudioClip> PistolShot();
    static std::shared_ptr<const AudioClip> RifleShot();
    static std::shared_ptr<const AudioClip> ShotgunShot();
    static std::shared_ptr<const AudioClip> RocketLaunch();
    static std::shared_ptr<const AudioClip> Explosion();
    static std::shared_ptr<const AudioClip> BulletHit();
    // A few voices: the variant shifts pitch and texture.
    static std::shared_ptr<const AudioClip> ZombieGrowl(int variant = 0);
    static std::shared_ptr<const AudioClip> PickUp();
    static std::shared_ptr<const AudioClip> CoinPickUp();
    static std::shared_ptr<const AudioClip> Heal();
    static std::shared_ptr<const AudioClip> Hurt();
    static std::shared_ptr<const AudioClip> ButtonClick();
};

}  // namespace engine

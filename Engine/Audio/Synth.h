#pragma once

#include "Engine/Audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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

// Layers added at start times, each brought to the same peak first so that gains say how loud it is.
class SynthTrack {
public:
    void Add(float start, std::vector<float> layer, float gain);
    void Tone(float start, const ToneSpec& tone);
    void Noise(float start, const NoiseSpec& noise);
    // The mix, normalised to peakLevel.
    std::shared_ptr<const AudioClip> Finish(std::string name, float peakLevel = 0.9f);

private:
    std::vector<float> _samples;
};

// Sound clips made in code from single voices; mono at 44100 Hz and the same on every call.
class Synth {
public:
    static std::shared_ptr<const AudioClip> Tone(std::string name, const ToneSpec& tone);
    static std::shared_ptr<const AudioClip> Noise(std::string name, const NoiseSpec& noise);
};

}  // namespace engine

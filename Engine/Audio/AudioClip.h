#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A mono sound: float samples in -1..1 at SampleRate() samples a second.
class AudioClip {
public:
    static constexpr int DEFAULT_SAMPLE_RATE = 44100;

    // Samples outside -1..1 are clipped and non-numbers silenced; a rate below 1 becomes the default.
    AudioClip(std::string name, std::vector<float> samples, int sampleRate = DEFAULT_SAMPLE_RATE);
    static AudioClip FromInt16(std::string name, std::span<const std::int16_t> samples,
                               int sampleRate = DEFAULT_SAMPLE_RATE);

    const std::string& Name() const { return _name; }
    const std::vector<float>& Samples() const { return _samples; }
    int SampleRate() const { return _sampleRate; }
    std::size_t SampleCount() const { return _samples.size(); }
    // Seconds.
    float Length() const { return static_cast<float>(_samples.size()) / static_cast<float>(_sampleRate); }
    std::vector<std::int16_t> ToInt16() const;

private:
    std::string _name;
    std::vector<float> _samples;
    int _sampleRate;
};

}  // namespace engine

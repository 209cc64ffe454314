#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A mono sound at SampleRate() samples a second, made from samples in -1..1 and kept as 16-bit ones (what
// the output plays; half the memory of floats).
class AudioClip {
public:
    static constexpr int DEFAULT_SAMPLE_RATE = 44100;
    // The step between two neighbouring sample values.
    static constexpr float SAMPLE_STEP = 1.f / 32767.f;

    // Samples outside -1..1 are clipped and non-numbers silenced; a rate below 1 becomes the default.
    AudioClip(std::string name, std::vector<float> samples, int sampleRate = DEFAULT_SAMPLE_RATE);
    static AudioClip FromInt16(std::string name, std::span<const std::int16_t> samples,
                               int sampleRate = DEFAULT_SAMPLE_RATE);

    const std::string& Name() const { return _name; }
    // The samples in -1..1.
    std::vector<float> Samples() const;
    float Sample(std::size_t index) const { return static_cast<float>(_pcm[index]) / FULL_SCALE; }
    std::span<const std::int16_t> Pcm() const { return _pcm; }
    int SampleRate() const { return _sampleRate; }
    std::size_t SampleCount() const { return _pcm.size(); }
    // Seconds.
    float Length() const { return static_cast<float>(_pcm.size()) / static_cast<float>(_sampleRate); }
    std::vector<std::int16_t> ToInt16() const { return _pcm; }

private:
    static constexpr float FULL_SCALE = 32767.f;

    std::string _name;
    std::vector<std::int16_t> _pcm;
    int _sampleRate;
};

}  // namespace engine

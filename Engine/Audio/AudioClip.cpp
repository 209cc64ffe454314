#include "Engine/Audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : _name(std::move(name)),
      _samples(std::move(samples)),
      _sampleRate(sampleRate >= 1 ? sampleRate : DEFAULT_SAMPLE_RATE) {
    for (float& sample : _samples) sample = std::isfinite(sample) ? std::clamp(sample, -1.f, 1.f) : 0.f;
}

AudioClip AudioClip::FromInt16(std::string name, std::span<const std::int16_t> samples, int sampleRate) {
    std::vector<float> converted;
    converted.reserve(samples.size());
    for (const std::int16_t sample : samples) converted.push_back(static_cast<float>(sample) / 32768.f);
    return AudioClip(std::move(name), std::move(converted), sampleRate);
}

std::vector<std::int16_t> AudioClip::ToInt16() const {
    std::vector<std::int16_t> converted;
    converted.reserve(_samples.size());
    for (const float sample : _samples)
        converted.push_back(
            static_cast<std::int16_t>(std::lround(std::clamp(sample * 32767.f, -32768.f, 32767.f))));
    return converted;
}

}  // namespace engine

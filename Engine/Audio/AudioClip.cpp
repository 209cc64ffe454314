/*
 * Converts sound samples between floats and the 16-bit values a clip stores. FromInt16 takes the
 * detour through floats, so both ways of making a clip share the constructor's clipping and rate
 * check.
 */
#include "Engine/Audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : _name(std::move(name)), _sampleRate(sampleRate >= 1 ? sampleRate : DEFAULT_SAMPLE_RATE) {
    _pcm.reserve(samples.size());
    for (const float sample : samples) {
        // Infinities are silenced as well, not clipped to full scale; a NaN would pass through
        // clamp and reach lround.
        const float clipped = std::isfinite(sample) ? std::clamp(sample, -1.f, 1.f) : 0.f;
        _pcm.push_back(static_cast<std::int16_t>(std::lround(clipped * FULL_SCALE)));
    }
}

AudioClip AudioClip::FromInt16(std::string name, std::span<const std::int16_t> samples, int sampleRate) {
    std::vector<float> converted;
    converted.reserve(samples.size());
    // Dividing by 32768 maps -32768 to exactly -1; scaled by 32767 afterwards, it is stored as
    // -32767.
    for (const std::int16_t sample : samples) converted.push_back(static_cast<float>(sample) / 32768.f);
    return AudioClip(std::move(name), std::move(converted), sampleRate);
}

std::vector<float> AudioClip::Samples() const {
    std::vector<float> samples;
    samples.reserve(_pcm.size());
    for (std::size_t i = 0; i < _pcm.size(); ++i) samples.push_back(Sample(i));
    return samples;
}

}  // namespace engine

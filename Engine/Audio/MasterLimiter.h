#pragma once

#include <cstdint>
#include <span>

namespace engine {

// The last stage of the sound output: a make-up gain, then a peak limiter that keeps every sample below
// Ceiling. The gain falls at once when a sample would pass the ceiling and recovers over Release seconds, so
// a crowd of effects at once gets quieter instead of distorting. Works on interleaved 16-bit frames; all
// channels of a frame share one gain, which keeps the stereo picture.
class MasterLimiter {
public:
    struct Settings {
        float MakeUpGain = 1.f;
        float Ceiling = 0.89f;  // of full scale, about -1 dBFS
        float Release = 0.25f;  // seconds for the gain to recover most of the way
    };

    MasterLimiter(int sampleRate, int channels) : MasterLimiter(sampleRate, channels, Settings{}) {}
    MasterLimiter(int sampleRate, int channels, Settings settings);

    void Process(std::span<std::int16_t> interleaved);
    float CurrentGain() const { return _gain; }
    const Settings& Current() const { return _settings; }

private:
    Settings _settings;
    int _channels;
    float _recovery;  // per-frame step of the gain back toward 1
    float _gain = 1.f;
};

}  // namespace engine

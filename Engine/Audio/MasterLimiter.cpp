/*
 * Scales 16-bit frames in place, with one gain that is carried from frame to frame and from one
 * Process call to the next, so consecutive blocks join without a jump.
 */
#include "Engine/Audio/MasterLimiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

MasterLimiter::MasterLimiter(int sampleRate, int channels, Settings settings)
    : _settings(settings), _channels(std::max(1, channels)) {
    _settings.Ceiling = std::clamp(_settings.Ceiling, 0.05f, 1.f);
    _settings.MakeUpGain = std::max(0.f, _settings.MakeUpGain);
    const float frames = std::max(1.f, _settings.Release * static_cast<float>(std::max(1, sampleRate)));
    // After Release seconds about 63% of the gap to 1 is closed. At least one frame is assumed
    // above, which keeps the division valid for a Release of 0.
    _recovery = 1.f - std::exp(-1.f / frames);
}

void MasterLimiter::Process(std::span<std::int16_t> interleaved) {
    const float ceiling = _settings.Ceiling * 32767.f;
    const std::size_t channels = static_cast<std::size_t>(_channels);
    // An incomplete frame at the end of the block is left as it is.
    for (std::size_t frame = 0; frame + channels <= interleaved.size(); frame += channels) {
        float peak = 0.f;
        for (std::size_t c = 0; c < channels; ++c)
            peak =
                std::max(peak, std::abs(static_cast<float>(interleaved[frame + c]) * _settings.MakeUpGain));
        _gain += (1.f - _gain) * _recovery;
        // Tested after the recovery step, so a recovering gain can't overshoot. With a ceiling of
        // 16000 and a peak of 40000 the gain drops to 0.4. A silent frame never gets here, so peak
        // isn't 0 in the division.
        if (peak * _gain > ceiling) _gain = ceiling / peak;
        const float gain = _gain * _settings.MakeUpGain;
        for (std::size_t c = 0; c < channels; ++c) {
            const float value = static_cast<float>(interleaved[frame + c]) * gain;
            interleaved[frame + c] =
                static_cast<std::int16_t>(std::lround(std::clamp(value, -ceiling, ceiling)));
        }
    }
}

}  // namespace engine

/*
 * Feeds generated sine waves through MasterLimiter and measures the peaks that come out. Process
 * changes the buffer in place and carries its gain from one call to the next, which the recovery
 * test relies on.
 */
#include "Engine/Audio/MasterLimiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using engine::MasterLimiter;

constexpr int RATE = 44100;

// Stereo frames of a sine of `amplitude` (of full scale, clamped like a saturating mix).
std::vector<std::int16_t> Sine(float amplitude, float seconds, float frequency = 440.f) {
    // Samples are interleaved, left then right with the same value, so the vector holds two
    // entries per frame.
    std::vector<std::int16_t> out;
    const int frames = static_cast<int>(seconds * RATE);
    for (int i = 0; i < frames; ++i) {
        const float v = amplitude * std::sin(2.f * 3.14159265f * frequency * static_cast<float>(i) / RATE);
        const auto s = static_cast<std::int16_t>(std::clamp(v, -1.f, 1.f) * 32767.f);
        out.push_back(s);
        out.push_back(s);
    }
    return out;
}

// The index from counts samples, not frames. Widening to int first lets the magnitude of -32768 be
// represented.
int Peak(const std::vector<std::int16_t>& samples, std::size_t from = 0) {
    int peak = 0;
    for (std::size_t i = from; i < samples.size(); ++i)
        peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    return peak;
}

// Below the ceiling only the make-up gain applies: 0.2 x 2 x 32767 is about 13106. The louder
// cases would exceed it, so they must land between 90 and 100 percent of the ceiling.
TEST(MasterLimiter, KeepsEverySampleUnderTheCeilingAndQuietSoundsUntouched) {
    const struct {
        float amplitude;
        float makeUp;
        int expectedPeak;  // 0: only bounded by the ceiling
    } cases[] = {{0.2f, 1.f, 6553}, {0.2f, 2.f, 13106}, {1.f, 1.f, 0}, {0.6f, 3.f, 0}};
    for (const auto& c : cases) {
        MasterLimiter limiter(RATE, 2, {.MakeUpGain = c.makeUp, .Ceiling = 0.89f, .Release = 0.25f});
        std::vector<std::int16_t> samples = Sine(c.amplitude, 0.5f);
        limiter.Process(samples);
        // 0.89 x 32767 is about 29162.6; the cast drops the fraction and the added 1 allows for
        // rounding.
        const int ceiling = static_cast<int>(0.89f * 32767.f) + 1;
        EXPECT_LE(Peak(samples), ceiling) << c.amplitude << " x" << c.makeUp;
        if (c.expectedPeak > 0) {
            EXPECT_NEAR(Peak(samples), c.expectedPeak, 3) << c.amplitude << " x" << c.makeUp;
        } else {
            EXPECT_GT(Peak(samples), ceiling * 0.9f) << "limited, not muted";
        }
    }
}

// A full-scale burst against a ceiling of 0.5 needs a gain near 0.5. One second of quiet sound,
// ten times the release setting, must bring it back to nearly 1. The final peak skips the first
// half, where the gain may still be rising.
TEST(MasterLimiter, GainRecoversAfterALoudBurst) {
    MasterLimiter limiter(RATE, 2, {.MakeUpGain = 1.f, .Ceiling = 0.5f, .Release = 0.1f});
    std::vector<std::int16_t> burst = Sine(1.f, 0.05f);
    limiter.Process(burst);
    EXPECT_LT(limiter.CurrentGain(), 0.55f);
    std::vector<std::int16_t> after = Sine(0.2f, 1.f);
    limiter.Process(after);
    EXPECT_GT(limiter.CurrentGain(), 0.99f);
    // The quiet tail comes out at its own level again.
    EXPECT_NEAR(Peak(after, after.size() / 2), 6553, 40);
}

}  // namespace

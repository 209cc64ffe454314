#include "Engine/Audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

using namespace engine;

// A clip keeps the 16-bit values the output plays: full scale is 32767, out-of-range samples are clipped
// and non-numbers silenced before they are rounded.
TEST(AudioClip, KeepsTheSixteenBitValuesTheOutputPlays) {
    struct Case {
        float in;
        std::int16_t pcm;
    };
    const Case cases[] = {
        {0.f, 0},
        {0.5f, 16384},
        {-0.25f, -8192},
        {1.f, 32767},
        {-1.f, -32767},
        {3.f, 32767},
        {-3.f, -32767},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {std::numeric_limits<float>::infinity(), 0},
    };
    std::vector<float> samples;
    for (const Case& c : cases) samples.push_back(c.in);
    const AudioClip clip("table", samples);
    ASSERT_EQ(clip.SampleCount(), samples.size());
    const std::vector<std::int16_t> pcm = clip.ToInt16();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        EXPECT_EQ(pcm[i], cases[i].pcm) << "sample " << i;
        EXPECT_FLOAT_EQ(clip.Sample(i), static_cast<float>(cases[i].pcm) / 32767.f) << "sample " << i;
    }
}

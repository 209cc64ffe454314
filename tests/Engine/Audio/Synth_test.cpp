/*
 * Listens to generated clips by their samples: a single tone is checked by counting sign changes,
 * a mix of layers by its length, its silent gap and its peak levels.
 */
#include "Engine/Audio/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

TEST(Synth, ToneHasItsFrequency) {
    const auto clip = Synth::Tone("a", {.StartFrequency = 441.f,
                                        .EndFrequency = 441.f,
                                        .Duration = 1.f,
                                        .Gain = 1.f,
                                        .Envelope = {.Attack = 0.f, .Hold = 1.f}});
    int crossings = 0;
    const auto& s = clip->Samples();
    for (std::size_t i = 1; i < s.size(); ++i) crossings += (s[i - 1] < 0.f) != (s[i] < 0.f) ? 1 : 0;
    // A cycle changes sign twice, so one second at 441 Hz gives about 882 changes; the slack
    // covers the two ends.
    EXPECT_NEAR(crossings, 2 * 441, 3);
}

TEST(SynthTrack, PlacesLayersAtTheirStartAndNormalisesTheMix) {
    SynthTrack track;
    track.Add(0.f, std::vector<float>(100, 0.5f), 1.f);
    track.Add(1.f, std::vector<float>(100, -2.f), 0.5f);  // starts one second in
    track.Add(0.f, std::vector<float>(10, 0.f), 1.f);     // silent: ignored
    const auto clip = track.Finish("mix", 0.8f);
    const auto& s = clip->Samples();
    ASSERT_EQ(s.size(), 44100u + 100u);
    // Each layer is brought to peak 1 before its gain: 1 and -0.5, then the mix to peak 0.8.
    EXPECT_NEAR(s.front(), 0.8f, AudioClip::SAMPLE_STEP);
    // Sample 200 lies past the first layer's 100 samples and before the second's start at 44100.
    EXPECT_FLOAT_EQ(s[200], 0.f);
    EXPECT_NEAR(s.back(), -0.4f, AudioClip::SAMPLE_STEP);
}

}  // namespace

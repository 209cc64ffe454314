#include "Engine/Audio/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace engine;

namespace {

struct EffectCase {
    const char* name;
    std::function<std::shared_ptr<const AudioClip>()> make;
};

class SynthEffects : public ::testing::TestWithParam<EffectCase> {};

TEST_P(SynthEffects, AreShortAudibleAndWithinFullScale) {
    const auto clip = GetParam().make();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->SampleRate(), 44100);
    EXPECT_GT(clip->Length(), 0.02f);
    EXPECT_LT(clip->Length(), 2.5f);
    float peak = 0.f;
    for (const float s : clip->Samples()) {
        ASSERT_TRUE(std::isfinite(s));
        ASSERT_LE(std::abs(s), 1.f);
        peak = std::max(peak, std::abs(s));
    }
    EXPECT_GT(peak, 0.3f);
    // Ends quietly, without a click.
    EXPECT_LT(std::abs(clip->Samples().back()), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    All, SynthEffects,
    ::testing::Values(EffectCase{"pistol", Synth::PistolShot}, EffectCase{"rifle", Synth::RifleShot},
                      EffectCase{"shotgun", Synth::ShotgunShot}, EffectCase{"rocket", Synth::RocketLaunch},
                      EffectCase{"explosion", Synth::Explosion}, EffectCase{"hit", Synth::BulletHit},
                      EffectCase{"growl0", [] { return Synth::ZombieGrowl(0); }},
                      EffectCase{"growl3", [] { return Synth::ZombieGrowl(3); }},
                      EffectCase{"growlNegative", [] { return Synth::ZombieGrowl(-5); }},
                      EffectCase{"pickup", Synth::PickUp}, EffectCase{"coin", Synth::CoinPickUp},
                      EffectCase{"heal", Synth::Heal}, EffectCase{"hurt", Synth::Hurt},
                      EffectCase{"click", Synth::ButtonClick}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Synth, SameCallGivesTheSameClip) {
    EXPECT_EQ(Synth::Explosion()->Samples(), Synth::Explosion()->Samples());
    EXPECT_NE(Synth::ZombieGrowl(0)->Samples(), Synth::ZombieGrowl(1)->Samples());
}

TEST(Synth, ToneHasItsFrequency) {
    const auto clip = Synth::Tone("a", {.StartFrequency = 441.f,
                                        .EndFrequency = 441.f,
                                        .Duration = 1.f,
                                        .Gain = 1.f,
                                        .Envelope = {.Attack = 0.f, .Hold = 1.f}});
    int crossings = 0;
    const auto& s = clip->Samples();
    for (std::size_t i = 1; i < s.size(); ++i) crossings += (s[i - 1] < 0.f) != (s[i] < 0.f) ? 1 : 0;
    EXPECT_NEAR(crossings, 2 * 441, 3);
}

}  // namespace

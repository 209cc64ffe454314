/*
 * Checks the clips of shots, hits, zombies and pickups for length, level and a quiet end. One
 * parameterized test runs once per named effect, and a separate test compares clips from repeated
 * calls.
 */
#include "GameAssets/Prefabs/Audio/GameSounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

using engine::AudioClip;

namespace {

struct EffectCase {
    const char* name;
    std::function<std::shared_ptr<const AudioClip>()> make;
};

// Empty on purpose: it only ties the parameter type to the suite, so each effect passes or fails
// under its own name.
class GameSoundEffects : public ::testing::TestWithParam<EffectCase> {};

TEST_P(GameSoundEffects, AreShortAudibleAndWithinFullScale) {
    const auto clip = GetParam().make();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->SampleRate(), 44100);
    EXPECT_GT(clip->Length(), 0.02f);
    EXPECT_LT(clip->Length(), 2.5f);
    float peak = 0.f;
    for (const float s : clip->Samples()) {
        // std::max would keep the old peak when given a NaN, so bad samples are caught here, and
        // the first one ends the test.
        ASSERT_TRUE(std::isfinite(s));
        ASSERT_LE(std::abs(s), 1.f);
        peak = std::max(peak, std::abs(s));
    }
    EXPECT_GT(peak, 0.3f);
    // Ends quietly, without a click.
    EXPECT_LT(std::abs(clip->Samples().back()), 0.05f);
}

// GoogleTest allows only letters, digits and underscores in these names, hence growlNegative for
// variant -5.
INSTANTIATE_TEST_SUITE_P(
    All, GameSoundEffects,
    ::testing::Values(
        EffectCase{"pistol", GameSounds::PistolShot}, EffectCase{"rifle", GameSounds::RifleShot},
        EffectCase{"shotgun", GameSounds::ShotgunShot}, EffectCase{"rocket", GameSounds::RocketLaunch},
        EffectCase{"explosion", GameSounds::Explosion}, EffectCase{"hit", GameSounds::BulletHit},
        EffectCase{"growl0", [] { return GameSounds::ZombieGrowl(0); }},
        EffectCase{"growl3", [] { return GameSounds::ZombieGrowl(3); }},
        EffectCase{"growlNegative", [] { return GameSounds::ZombieGrowl(-5); }},
        EffectCase{"pickup", GameSounds::PickUp}, EffectCase{"coin", GameSounds::CoinPickUp},
        EffectCase{"heal", GameSounds::Heal}, EffectCase{"hurt", GameSounds::Hurt},
        EffectCase{"click", GameSounds::ButtonClick}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GameSounds, SameCallGivesTheSameClip) {
    // The vectors are compared by content, so any randomness in the sound must repeat from call to
    // call.
    EXPECT_EQ(GameSounds::Explosion()->Samples(), GameSounds::Explosion()->Samples());
    EXPECT_NE(GameSounds::ZombieGrowl(0)->Samples(), GameSounds::ZombieGrowl(1)->Samples());
}

}  // namespace

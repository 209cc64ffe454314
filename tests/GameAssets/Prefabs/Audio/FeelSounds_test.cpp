/*
 * Checks the generated interface and event sounds, first one by one and then against the rest of
 * the game's effects. Each effect is a name plus a function that makes its clip, so both tests can
 * loop over a table. Loudness is taken from the loudest 100 ms of a clip and compared with the
 * median of all the effects.
 */
#include "GameAssets/Prefabs/Audio/FeelSounds.h"
#include "GameAssets/Prefabs/Audio/GameSounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

using engine::AudioClip;

namespace {

struct Effect {
    const char* name;
    std::function<std::shared_ptr<const AudioClip>()> make;
};

const std::vector<Effect>& FeelEffects() {
    // Built on the first call and shared afterwards; a caller that wants to add entries has to
    // copy it.
    static const std::vector<Effect> effects = {
        {"waveStart", FeelSounds::WaveStart},   {"waveCleared", FeelSounds::WaveCleared},
        {"fenceSiren", FeelSounds::FenceSiren}, {"heartbeat", FeelSounds::Heartbeat},
        {"heroDown", FeelSounds::HeroDown},     {"highScore", FeelSounds::HighScore},
        {"denied", FeelSounds::Denied}};
    return effects;
}

// Level of the loudest 100 ms of a clip, in dB of full scale (RMS).
float LoudestLevel(const AudioClip& clip) {
    const std::vector<float>& s = clip.Samples();
    // A tenth of the sample rate is 100 ms, or 4410 samples at 44100 Hz. A shorter clip is
    // measured as a whole.
    const std::size_t window =
        std::min<std::size_t>(s.size(), static_cast<std::size_t>(clip.SampleRate() / 10));
    // An empty clip counts as silence at -200 dB, which also avoids dividing by zero.
    if (window == 0) return -200.f;
    double sum = 0.0, best = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // The sum slides along the clip: each step adds the newest square and drops the one that
        // left the window, so one pass is enough. Doubles keep the rounding error of the repeated
        // subtraction small.
        sum += static_cast<double>(s[i]) * s[i];
        if (i >= window) sum -= static_cast<double>(s[i - window]) * s[i - window];
        // Positions before the first full window are skipped, as their sum covers too few samples.
        if (i + 1 >= window) best = std::max(best, sum / static_cast<double>(window));
    }
    // best is a mean square, not a root, hence the factor 10 instead of 20: 0.25 gives about -6
    // dB.
    return best > 0.0 ? static_cast<float>(10.0 * std::log10(best)) : -200.f;
}

TEST(FeelSounds, AreShortAudibleWithinFullScaleAndEndQuietly) {
    for (const Effect& effect : FeelEffects()) {
        const auto clip = effect.make();
        ASSERT_NE(clip, nullptr) << effect.name;
        EXPECT_GT(clip->Length(), 0.05f) << effect.name;
        EXPECT_LT(clip->Length(), 1.5f) << effect.name;
        float peak = 0.f;
        for (const float v : clip->Samples()) peak = std::max(peak, std::abs(v));
        EXPECT_GT(peak, 0.3f) << effect.name;
        EXPECT_LE(peak, 1.f) << effect.name;
        EXPECT_LT(std::abs(clip->Samples().back()), 0.05f) << effect.name;
    }
}

// No effect of the game stands more than 6 dB above the typical one, and none is buried far below it.
TEST(FeelSounds, EveryEffectOfTheGameSitsNearTheOthersInLoudness) {
    std::vector<Effect> all = FeelEffects();
    const std::vector<Effect> game = {{"pistol", GameSounds::PistolShot},
                                      {"rifle", GameSounds::RifleShot},
                                      {"shotgun", GameSounds::ShotgunShot},
                                      {"rocket", GameSounds::RocketLaunch},
                                      {"explosion", GameSounds::Explosion},
                                      {"hit", GameSounds::BulletHit},
                                      {"growl", [] { return GameSounds::ZombieGrowl(0); }},
                                      {"pickup", GameSounds::PickUp},
                                      {"coin", GameSounds::CoinPickUp},
                                      {"heal", GameSounds::Heal},
                                      {"hurt", GameSounds::Hurt},
                                      {"click", GameSounds::ButtonClick}};
    all.insert(all.end(), game.begin(), game.end());
    std::vector<float> levels;
    std::ostringstream table;
    for (const Effect& effect : all) {
        levels.push_back(LoudestLevel(*effect.make()));
        table << effect.name << " " << levels.back() << " dB; ";
    }
    std::vector<float> sorted = levels;
    std::sort(sorted.begin(), sorted.end());
    // One outlier hardly moves a median, so it cannot shift the level it is judged by. With 19
    // effects this is the tenth in order.
    const float median = sorted[sorted.size() / 2];
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_LE(levels[i], median + 6.f) << all[i].name << " too loud; " << table.str();
        EXPECT_GE(levels[i], median - 12.f) << all[i].name << " too quiet; " << table.str();
    }
}

}  // namespace

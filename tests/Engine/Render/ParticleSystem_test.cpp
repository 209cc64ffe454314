/*
 * Checks how a particle effect emits, ages, moves and stops by running it in a headless world
 * whose clock advances in steps of 0.01 s. A test fills in settings, adds the component to a fresh
 * object, calls Play unless the settings start it themselves, steps the backend and reads the
 * particles back. Each test gets its own world, so effects from one test cannot show up in
 * another. The expected counts come from rate, lifetime and elapsed time, so changing the step or
 * the one-shot defaults shifts the arithmetic in several tests.
 */
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Headless/HeadlessBackend.h"
#include "Engine/Render/RenderList.h"
#include "Engine/Render/RenderRegistry.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    World world{WorldConfig{.dataDirectory = ::testing::TempDir() + "/render_particles"}};
    HeadlessBackend backend{world, 0.01f};

    ParticleSystem& Make(const ParticleSettings& settings) {
        return world.CreateObject("fx").AddComponent<ParticleSystem>(settings);
    }
    // Equal minimum and maximum lifetimes take the randomness out of when particles die, so tests
    // can name the moment the last one goes.
    static ParticleSettings OneShot(int burst, float lifetime) {
        ParticleSettings s;
        s.Duration = 0.5f;
        s.BurstCount = burst;
        s.LifetimeMin = s.LifetimeMax = lifetime;
        return s;
    }
};

TEST_F(ParticleSystemTest, BurstAppearsAtPlayAndPlayingEndsWhenTheLastParticleDies) {
    auto& fx = Make(OneShot(20, 1.f));
    EXPECT_FALSE(fx.IsPlaying());
    fx.Play();
    EXPECT_EQ(fx.ParticleCount(), 20u);
    EXPECT_TRUE(fx.IsPlaying());
    backend.StepSeconds(0.6f);  // the cycle is over, the particles live on
    EXPECT_FALSE(fx.IsEmitting());
    EXPECT_TRUE(fx.IsPlaying());
    EXPECT_EQ(fx.ParticleCount(), 20u);
    // 0.6 s plus 0.5 s makes 1.1 s, just past the 1 s lifetime that all 20 particles share.
    backend.StepSeconds(0.5f);
    EXPECT_EQ(fx.ParticleCount(), 0u);
    EXPECT_FALSE(fx.IsPlaying());
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndClearEndsPlayingAtOnce) {
    ParticleSettings s = OneShot(0, 0.5f);
    s.Looping = true;
    s.EmissionRate = 100.f;
    auto& fx = Make(s);
    fx.Play();
    backend.StepSeconds(0.3f);
    // 100 per second for 0.3 s gives 30, and none has died yet because each lives 0.5 s.
    EXPECT_NEAR(static_cast<float>(fx.ParticleCount()), 30.f, 2.f);
    fx.Stop();
    const auto alive = fx.ParticleCount();
    backend.StepSeconds(0.1f);
    EXPECT_LE(fx.ParticleCount(), alive);
    EXPECT_TRUE(fx.IsPlaying());
    // Together with the step before, 0.6 s have passed since Stop, longer than the 0.5 s that the
    // youngest particle can live.
    backend.StepSeconds(0.5f);
    EXPECT_FALSE(fx.IsPlaying());

    fx.Play();
    backend.StepSeconds(0.1f);
    fx.Stop(true);
    EXPECT_FALSE(fx.IsPlaying());
}

TEST_F(ParticleSystemTest, LoopingRateHoldsASteadyCountAndRespectsTheCap) {
    ParticleSettings s = OneShot(0, 1.f);
    s.Looping = true;
    s.Duration = 0.25f;
    s.EmissionRate = 200.f;
    auto& fx = Make(s);
    fx.Play();
    backend.StepSeconds(3.f);
    // Births balance deaths at rate times lifetime, 200 · 1 s = 200. Three seconds hold twelve
    // cycles of 0.25 s, so emission lost at a cycle's end would show as a lower count.
    EXPECT_NEAR(static_cast<float>(fx.ParticleCount()), 200.f, 6.f);
    fx.Settings().MaxParticles = 50;
    fx.Stop(true);
    fx.Play();
    backend.StepSeconds(1.f);
    EXPECT_EQ(fx.ParticleCount(), 50u);
}

TEST_F(ParticleSystemTest, FrozenAtTimeScaleZero) {
    auto& fx = Make(OneShot(5, 0.2f));
    fx.Play();
    world.Time().SetTimeScale(0.f);
    backend.StepSeconds(1.f);
    EXPECT_EQ(fx.ParticleCount(), 5u);
    world.Time().SetTimeScale(1.f);
    // The wait has to outlast both the 0.5 s cycle and the 0.2 s lifetime, since playing lasts
    // until emission and particles are both over.
    backend.StepSeconds(0.6f);
    EXPECT_FALSE(fx.IsPlaying());
}

TEST_F(ParticleSystemTest, SameSettingsGiveTheSameParticles) {
    ParticleSettings s;
    s.Duration = 0.2f;
    s.BurstCount = 16;
    s.LifetimeMin = 0.25f;
    s.LifetimeMax = 0.6f;
    s.StartSpeedMin = 5.f;
    s.StartSpeedMax = 10.f;
    s.SpreadAngle = 60.f;
    s.Gravity = Vec3(0.f, -12.f, 0.f);
    auto& a = Make(s);
    auto& b = Make(s);
    a.Play();
    b.Play();
    backend.StepFrames(5);
    // Must stop the test on a mismatch, because the loop indexes both lists by the first one's
    // count.
    ASSERT_EQ(a.ParticleCount(), b.ParticleCount());
    for (std::size_t i = 0; i < a.ParticleCount(); ++i)
        EXPECT_EQ(a.Particles()[i].position, b.Particles()[i].position);
}

TEST_F(ParticleSystemTest, ParticlesLeaveWithinTheConeAndFallWithGravity) {
    ParticleSettings s = OneShot(200, 2.f);
    s.SpreadAngle = 30.f;
    s.StartSpeedMin = s.StartSpeedMax = 1.f;
    auto& fx = Make(s);
    fx.transform().SetForward(math::Right);
    fx.Play();
    // Read before any step, so these are the launch velocities. A direction within 30 degrees of
    // the axis has a dot product of at least cos 30° ≈ 0.866.
    for (const Particle& p : fx.Particles())
        EXPECT_GE(glm::dot(glm::normalize(p.velocity), math::Right), std::cos(glm::radians(30.f)) - 1e-4f);

    fx.Stop(true);
    fx.Settings().Gravity = Vec3(0.f, -10.f, 0.f);
    fx.Settings().SpreadAngle = 0.f;
    fx.Play();
    backend.StepSeconds(0.5f);
    // With no spread the launch is level, so the fall is about ½ · 10 · 0.5² = 1.25 units, well
    // below the limit.
    for (const Particle& p : fx.Particles()) EXPECT_LT(p.position.y, -0.5f);
}

TEST_F(ParticleSystemTest, SizeAndColourFollowTheParticlesAge) {
    ParticleSettings s = OneShot(1, 1.f);
    s.StartSize = 1.f;
    s.EndSize = 0.f;
    s.StartColor = Vec4(1.f, 0.f, 0.f, 1.f);
    s.EndColor = Vec4(0.f, 0.f, 1.f, 0.f);
    auto& fx = Make(s);
    fx.Play();
    backend.StepSeconds(0.5f);
    const Particle& p = fx.Particles().front();
    // Half of the 1 s life has passed, so size and colour sit midway. The tolerance of 0.02 equals
    // the change over two steps.
    EXPECT_NEAR(fx.SizeOf(p), 0.5f, 0.02f);
    EXPECT_NEAR(fx.ColorOf(p).r, 0.5f, 0.02f);
    EXPECT_NEAR(fx.ColorOf(p).a, 0.5f, 0.02f);
}

TEST_F(ParticleSystemTest, LocalSpaceParticlesMoveWithTheirObject) {
    ParticleSettings s = OneShot(1, 5.f);
    s.StartSpeedMin = s.StartSpeedMax = 0.f;
    s.LocalSpace = true;
    auto& fx = Make(s);
    fx.Play();
    // Moved after the particle was born and without a step, so only the conversion to world space
    // can account for the new position.
    fx.transform().SetPosition({5.f, 0.f, 0.f});
    EXPECT_EQ(fx.WorldPosition(fx.Particles().front()), Vec3(5.f, 0.f, 0.f));
}

TEST_F(ParticleSystemTest, HiddenEffectsAreNotDrawnAndPlayOnAwakeStartsThem) {
    ParticleSettings s = OneShot(3, 1.f);
    s.PlayOnAwake = true;
    auto& fx = Make(s);
    EXPECT_TRUE(fx.IsPlaying());
    std::vector<ParticleInstance> drawn;
    RenderList::CollectParticles(world.Service<RenderRegistry>(), Vec3(0.f), drawn);
    EXPECT_EQ(drawn.size(), 3u);
    fx.gameObject().SetActive(false);
    // The vector still holds the three instances from the first call, so this also shows that
    // collecting drops what was there before.
    RenderList::CollectParticles(world.Service<RenderRegistry>(), Vec3(0.f), drawn);
    EXPECT_TRUE(drawn.empty());
}

}  // namespace

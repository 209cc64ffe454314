/*
 * Drives the health bar and hit flash in a small test world and checks what they write to
 * renderers and transforms. Health changes enter through PlayerHealthBar and reach HealthBar3D,
 * which shows them as a texture offset. Following a target and ending a flash take simulated time,
 * so those tests step the world before they read results.
 */
#include "GameAssets/CombatFixture.h"

using namespace combattest;

namespace {

class HealthBarTest : public CombatTest {};

TEST_F(HealthBarTest, TheBarClampsAndScrollsItsTexture) {
    auto& object = world.CreateObject("bar");
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    auto& bar = object.AddComponent<HealthBar3D>();
    bar._renderer = &renderer;
    bar._meshOffset = 0.5f;
    bar._offsetKoef = 1.f;
    int changes = 0;
    bar._onChangeValue = [&] { ++changes; };
    auto& health = object.AddComponent<PlayerHealthBar>();
    health._healthBar = &bar;
    health.Setup(100.f);
    // With these settings the z offset is 0.5 minus the health fraction: full gives -0.5, empty
    // gives 0.5, and 25 of 100 gives 0.25.
    EXPECT_EQ(renderer.GetVector(HealthBar3D::MAIN_TEX_PROPERTY), engine::Vec4(1.f, 1.f, -0.5f, 0.f));
    health.IncreaseHp(50.f);
    EXPECT_EQ(health.CurrentHealth(), 100.f);
    EXPECT_TRUE(health.HpIsFull());
    health.IncreaseHp(-250.f);
    EXPECT_EQ(health.CurrentHealth(), 0.f);
    EXPECT_EQ(renderer.GetVector(HealthBar3D::MAIN_TEX_PROPERTY).z, 0.5f);
    health.IncreaseHp(25.f);
    EXPECT_EQ(renderer.GetVector(HealthBar3D::MAIN_TEX_PROPERTY).z, 0.25f);
    health.Restore();
    EXPECT_TRUE(health.HpIsFull());
    // Setup, three IncreaseHp calls and Restore add up to five, so the +50 that clamps at full
    // health still notifies.
    EXPECT_EQ(changes, 5);
}

TEST_F(HealthBarTest, TheBarFollowsItsTarget) {
    auto& target = world.CreateObject("target");
    auto& object = world.CreateObject("bar");
    object.transform().SetPosition(engine::Vec3(5.f));
    auto& bar = object.AddComponent<HealthBar3D>();
    Frames(1);
    EXPECT_EQ(object.transform().Position(), engine::Vec3(5.f));
    bar._target = &target;
    bar._targetOffset = engine::Vec3(0.f, 2.f, 0.f);
    target.transform().SetPosition(engine::Vec3(1.f, 0.f, 3.f));
    Frames(1);
    EXPECT_EQ(object.transform().Position(), engine::Vec3(1.f, 2.f, 3.f));
}

TEST_F(HealthBarTest, AHitFlashesTheEmissionAlongTheCurveThenClearsIt) {
    auto& object = world.CreateObject("flashy");
    auto& own = object.AddComponent<engine::MeshRenderer>();
    world.CreateObject("bare", &object);
    auto& child = world.CreateObject("child", &object).AddComponent<engine::MeshRenderer>();
    auto& fx = object.AddComponent<HitFx>();
    fx._fxCurve = engine::AnimationCurve::Constant(0.f, 1.f, 2.f);
    fx._fxTime = 0.2f;
    Frames(1);
    // The object without a renderer keeps a null slot, which Play has to skip to reach the child
    // after it.
    ASSERT_EQ(fx._renderers.size(), 3u);
    EXPECT_FALSE(fx._renderers[1]);
    fx.Play();
    EXPECT_EQ(own.GetVector(HitFx::EmissionColorID), engine::Vec4(0.1f, 0.1f, 0.1f, 2.f));
    EXPECT_EQ(child.GetVector(HitFx::EmissionColorID), engine::Vec4(0.1f, 0.1f, 0.1f, 2.f));
    // 0.3 s outlasts the 0.2 s flash, so the emission must be back at zero.
    Seconds(0.3f);
    EXPECT_EQ(own.GetVector(HitFx::EmissionColorID), engine::Vec4(0.f));
    object.SetActive(false);
    fx.Play();
    EXPECT_FALSE(fx.IsFlashing());
}

}  // namespace

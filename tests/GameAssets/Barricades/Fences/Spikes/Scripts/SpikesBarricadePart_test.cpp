/*
 * Checks the spike fence: its looks, its health bar, its shield, its repair and the way it holds
 * zombies up. The fixture mounts a fence on a barricade, and the tests damage it directly or send
 * a zombie against it. Health drives everything else, so the tests compare the look, the bar, the
 * collider and the effects with the health after each hit. Unlike sandbags, spikes take their own
 * damage in the hero's lane too, and Reset brings them back after a break.
 */
#include "GameAssets/Barricades/BarricadeScene.h"

using namespace combattest;

namespace {

class SpikesTest : public CombatTest {
protected:
    void SetUp() override {
        BuildBattlefield();
        hero->SetShootingDisabled(true);
    }
    // A fence built with withShield has a shield controller that the test can start through
    // _shieldController.
    SpikesBarricadePart& PlaceSpikes(int lane, float health = 100.f, bool withShield = false) {
        Barricade& barricade = PlaceBarricade(world, lane, 8.f);
        engine::GameObject* object = world.Instantiate(SpikesTemplate("fence_spikes", health, withShield),
                                                       engine::Vec3(0.f), engine::math::Identity());
        auto* part = object->GetComponent<SpikesBarricadePart>();
        barricade.SetBarricadePart(part);
        barricade.SetupParts();
        return *part;
    }
    // The bar is shown or hidden through its object's own active flag, whatever its parents'
    // state.
    static bool BarShown(const SpikesBarricadePart& fence) {
        return fence._healthBar->gameObject().ActiveSelf();
    }
};

// Half points test the edges: 74.5 damage leaves 25.5 and still shows 50, while 75 leaves 25 and
// shows 25. With 99.5 damage the last 0.5 keeps the fence standing.
TEST_F(SpikesTest, TheLookFollowsTheHealthAndExactlyZeroBreaksTheFence) {
    struct Case {
        float damage;
        int look;
    };
    const Case cases[] = {{0.f, 100}, {25.f, 75},  {50.f, 50}, {74.5f, 50},
                          {75.f, 25}, {99.5f, 25}, {100.f, 0}, {150.f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        auto& fence = PlaceSpikes(0);
        if (c.damage > 0.f) fence.RecieveDamage(c.damage);
        const bool broken = c.look == 0;
        EXPECT_EQ(ShownLook(fence), c.look);
        EXPECT_EQ(fence.IsDead(), broken);
        EXPECT_EQ(ColliderOn(fence), !broken);
        EXPECT_EQ(BarShown(fence), !broken);
        EXPECT_EQ(fence._breakParticles->IsPlaying(), broken);
        // Damage beyond the health doesn't show as a negative bar: 150 on a fence of 100 reads 0.
        EXPECT_EQ(fence._healthBar->CurrentHealth(), std::max(0.f, 100.f - c.damage));
        fence.gameObject().Destroy();
        Frames(1);
    }
}

TEST_F(SpikesTest, ARepairRestoresHealthBarLookAndCollider) {
    auto& fence = PlaceSpikes(2);
    fence.RecieveDamage(100.f);
    // Another hit after the break must not leave a debt: the repair below still returns to the
    // full 100.
    fence.RecieveDamage(20.f);
    ASSERT_FALSE(ColliderOn(fence));
    EXPECT_TRUE(fence.IsBroken());

    fence.Reset();
    EXPECT_EQ(fence.CurrentHealth(), 100.f);
    EXPECT_FALSE(fence.IsBroken());
    EXPECT_EQ(ShownLook(fence), 100);
    EXPECT_TRUE(ColliderOn(fence));
    EXPECT_TRUE(BarShown(fence));
    EXPECT_TRUE(fence._healthBar->HpIsFull());
    EXPECT_TRUE(fence._restoreParticles->IsPlaying());
}

// While the shield is up each hit is dropped whole, whatever its size or sign. The 30 taken before
// it leaves 70, and neither 50, nor a heal of 20, nor 1000 moves that.
TEST_F(SpikesTest, AnActiveShieldIgnoresEveryHitHealingIncluded) {
    auto& fence = PlaceSpikes(0, 100.f, true);
    fence.RecieveDamage(30.f);
    fence._shieldController->ActivateShield(5.f);
    for (float value : {50.f, -20.f, 1000.f}) {
        SCOPED_TRACE(value);
        fence.RecieveDamage(value);
        EXPECT_EQ(fence.CurrentHealth(), 70.f);
        EXPECT_EQ(fence._healthBar->CurrentHealth(), 70.f);
        // 70 lies above 50 and not above 75, which is the range of the 75 look.
        EXPECT_EQ(ShownLook(fence), 75);
    }
    // Once the shield runs out the hits count again.
    Seconds(5.5f);
    fence.RecieveDamage(20.f);
    EXPECT_EQ(fence.CurrentHealth(), 50.f);
}

TEST_F(SpikesTest, OnePointOfDamageMakesItBrokenAndAHealStopsAtTheMaximum) {
    // Lane 1 is the hero's, yet the fence takes the point of damage itself.
    auto& fence = PlaceSpikes(1);
    EXPECT_FALSE(fence.IsBroken());
    fence.RecieveDamage(1.f);
    EXPECT_TRUE(fence.IsBroken());
    EXPECT_TRUE(fence._damageFx->IsPlaying());
    // 99 + 30 is cut to 100, and the bar has to agree with the fence.
    fence.RecieveDamage(-30.f);
    EXPECT_EQ(fence.CurrentHealth(), 100.f);
    EXPECT_EQ(fence._healthBar->CurrentHealth(), 100.f);
    EXPECT_FALSE(fence.IsBroken());
}

// The fence has 10 health and each blow takes 5, so it falls at the second one. The collider must
// be off by then, or the zombie couldn't walk on.
TEST_F(SpikesTest, ZombiesStopAtTheFenceUntilItBreaksAndThenWalkThrough) {
    auto& fence = PlaceSpikes(0, 10.f);
    Zombie* zombie = Spawn(0, 13.f);
    ASSERT_TRUE(backend.StepUntil([&] { return zombie->CurrentState() == ZombieState::Attack; }, 120));
    EXPECT_EQ(zombie->CurrentTarget(), &fence);
    ASSERT_TRUE(backend.StepUntil([&] { return fence.IsDead(); }, 300));
    EXPECT_FALSE(ColliderOn(fence));
    ASSERT_TRUE(backend.StepUntil([&] { return zombie->CurrentState() == ZombieState::Walk; }, 10));
    Seconds(2.f);
    EXPECT_LT(zombie->transform().Position().z, fence.transform().Position().z);
    EXPECT_EQ(zombie->CurrentState(), ZombieState::Walk);
}

}  // namespace

/*
 * Checks how the sandbag fence shares damage with the hero, which look it shows at which health,
 * and how it breaks for good. Most tests mount a fence through the fixture and hit it directly
 * with RecieveDamage, then read health, look, effects and collider. The last two let a real zombie
 * do the hitting. The hero stands in lane 1, so the lane given to the fence decides who loses
 * health: tests about the fence's own health use lanes 0 and 2.
 */
#include "GameAssets/Barricades/BarricadeScene.h"

using namespace combattest;

namespace {

class SandbagsTest : public CombatTest {
protected:
    void SetUp() override {
        BuildBattlefield();
        hero->SetShootingDisabled(true);
    }
    // A set-up fence standing in a lane, 3 units before the hero's line.
    PlayerSandbagsBarricadePart& PlaceSandbags(int lane, float health = 100.f) {
        Barricade& barricade = PlaceBarricade(world, lane, 3.f, true, false);
        engine::GameObject* object =
            world.Instantiate(SandbagsTemplate(health), engine::Vec3(0.f), engine::math::Identity());
        auto* part = object->GetComponent<PlayerSandbagsBarricadePart>();
        barricade.SetBarricadePart(part);
        // Runs after SetBarricadePart because the mount sets up the part it was given.
        barricade.SetupParts();
        return *part;
    }
};

// A hit of 30 is never split. In lane 1 the hero falls to 70 and the fence keeps 100; in lane 0,
// or with the hero dead, the fence falls to 70.
TEST_F(SandbagsTest, AHitGoesWholeToTheLivingHeroInTheFencesLane) {
    struct Case {
        const char* name;
        int lane;
        bool heroDead;
        float heroHealth;
        float fenceHealth;
    };
    // The hero stands in lane 1 with 100 health.
    const Case cases[] = {
        {"hero's lane", 1, false, 70.f, 100.f},
        {"other lane", 0, false, 100.f, 70.f},
        {"hero dead", 1, true, 0.f, 70.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one hero. The first leaves him at 70, while the second expects an
        // untouched 100.
        hero->Restore();
        healthBar->Restore();
        // The hero dies before the fence is hit, so the fence finds nobody to pass the damage to.
        if (c.heroDead) hero->RecieveDamage(1000.f);
        auto& fence = PlaceSandbags(c.lane);
        fence.RecieveDamage(30.f);
        EXPECT_EQ(healthBar->CurrentHealth(), c.heroHealth);
        EXPECT_EQ(fence.CurrentHealth(), c.fenceHealth);
        // A hit passed on to the hero leaves no trace on the fence: it isn't broken and plays no
        // damage effect.
        EXPECT_EQ(fence.IsBroken(), c.fenceHealth < 100.f);
        EXPECT_EQ(fence._damageFx->IsPlaying(), c.fenceHealth < 100.f);
        fence.gameObject().Destroy();
        Frames(1);
    }
}

// A look holds until health reaches the next threshold, which already belongs to the lower look.
// Damage 24 leaves 76 and still shows 100; damage 25 leaves exactly 75 and shows 75. Only zero
// health shows nothing, so 99 damage still shows 25.
TEST_F(SandbagsTest, TheLookFollowsTheHealthWithExactThresholdsFallingToTheLowerLook) {
    struct Case {
        float damage;
        int look;
    };
    const Case cases[] = {{0.f, 100}, {24.f, 100}, {25.f, 75}, {49.f, 75}, {50.f, 50},
                          {74.f, 50}, {75.f, 25},  {99.f, 25}, {100.f, 0}, {130.f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        // Lane 0 keeps the hero out of it, so the damage reaches the fence itself.
        auto& fence = PlaceSandbags(0);
        EXPECT_EQ(ShownLook(fence), 100);
        if (c.damage > 0.f) fence.RecieveDamage(c.damage);
        EXPECT_EQ(ShownLook(fence), c.look);
        EXPECT_EQ(fence.IsDead(), c.look == 0);
        fence.gameObject().Destroy();
        Frames(1);
    }
}

TEST_F(SandbagsTest, ABreakHidesTheLooksAndSwitchesTheColliderOff) {
    auto& fence = PlaceSandbags(0, 10.f);
    EXPECT_TRUE(ColliderOn(fence));
    fence.RecieveDamage(10.f);
    EXPECT_TRUE(fence.IsDead());
    EXPECT_EQ(ShownLook(fence), 0);
    EXPECT_TRUE(fence._breakFx->IsPlaying());
    EXPECT_FALSE(ColliderOn(fence));
    // Further hits keep it broken; the sandbags are never repaired.
    fence.RecieveDamage(5.f);
    // Reset has no effect on broken sandbags, unlike on the spikes, which it repairs.
    fence.Reset();
    EXPECT_EQ(ShownLook(fence), 0);
    EXPECT_FALSE(ColliderOn(fence));
}

// IsBroken means below the maximum, not destroyed: one point of damage sets it and a full heal
// clears it.
TEST_F(SandbagsTest, AHealNeverRaisesTheHealthAboveTheMaximum) {
    auto& fence = PlaceSandbags(2);
    EXPECT_FALSE(fence.IsBroken());
    fence.RecieveDamage(1.f);
    EXPECT_TRUE(fence.IsBroken());
    // Negative damage heals. 99 + 50 would be 149, and the result is held at 100.
    fence.RecieveDamage(-50.f);
    EXPECT_EQ(fence.CurrentHealth(), 100.f);
    EXPECT_FALSE(fence.IsBroken());
}

// In lane 2 the fence takes the blows itself, so 10 health lasts for two of them and the hero
// keeps his 100.
TEST_F(SandbagsTest, AZombieBreaksTheFenceOfAnotherLaneAndWalksOn) {
    auto& fence = PlaceSandbags(2, 10.f);
    Zombie* zombie = Spawn(2, 8.f);
    ASSERT_TRUE(backend.StepUntil([&] { return zombie->CurrentState() == ZombieState::Attack; }, 120));
    EXPECT_EQ(zombie->CurrentTarget(), &fence);
    // Two blows of 5.
    ASSERT_TRUE(backend.StepUntil([&] { return fence.IsDead(); }, 300));
    EXPECT_EQ(healthBar->CurrentHealth(), 100.f);
    ASSERT_TRUE(backend.StepUntil([&] { return zombie->CurrentState() == ZombieState::Walk; }, 10));
    Seconds(2.f);
    EXPECT_LT(zombie->transform().Position().z, fence.transform().Position().z);
}

// The fence stops the zombie but the hero pays: two blows of 5 take him to 90. The fence stays
// whole, so the zombie goes on attacking it.
TEST_F(SandbagsTest, AZombieAtTheFenceInTheHerosLaneHurtsTheHero) {
    auto& fence = PlaceSandbags(1, 10.f);
    Zombie* zombie = Spawn(1, 8.f);
    ASSERT_TRUE(backend.StepUntil([&] { return zombie->CurrentState() == ZombieState::Attack; }, 120));
    Seconds(2.f * ATTACK_CLIP);
    EXPECT_EQ(healthBar->CurrentHealth(), 90.f);
    EXPECT_EQ(fence.CurrentHealth(), 10.f);
    EXPECT_EQ(zombie->CurrentState(), ZombieState::Attack);
}

}  // namespace

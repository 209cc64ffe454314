// Fences as the zombies see them: targets ahead that stop them until they break.
#include "GameAssets/Barricades/BarricadeScene.h"

using namespace combattest;

namespace {

// The hero doesn't shoot here, so zombies reach the fence unhurt and health drops only through
// their blows.
class FenceTargetTest : public CombatTest {
protected:
    void SetUp() override {
        BuildBattlefield();
        hero->SetShootingDisabled(true);
    }
    // A set-up fence mounted on a barricade in a lane.
    PlayerBot& PlaceFence(const engine::Template& prefab, int lane, float z) {
        Barricade& barricade = PlaceBarricade(world, lane, z, true, false);
        engine::GameObject* object = world.Instantiate(prefab, engine::Vec3(0.f), engine::math::Identity());
        // The part is handed over before SetupParts, so the setup runs with the fence already
        // attached.
        barricade.SetBarricadePart(object->GetComponent<IBarricadePart>());
        barricade.SetupParts();
        return *object->GetComponent<PlayerBot>();
    }
};

// Follows one zombie through walk, attack, break and walk again. The lanes are 2 and 0 because the
// hero stands in lane 1, where sandbags pass the blows on to him.
TEST_F(FenceTargetTest, AZombieStopsAtAFenceBreaksItAndWalksThrough) {
    struct Case {
        const char* name;
        engine::Template prefab;
        int lane;
    };
    const Case cases[] = {{"sandbags out of the hero's lane", SandbagsTemplate(10.f), 2},
                          {"spikes", SpikesTemplate("fence_spikes", 10.f), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerBot& fence = PlaceFence(c.prefab, c.lane, 5.f);
        Zombie* zombie = Spawn(c.lane, 10.f);
        ASSERT_TRUE(backend.StepUntil([&] { return zombie->CurrentState() == ZombieState::Attack; }, 120));
        EXPECT_EQ(zombie->CurrentTarget(), &fence);
        // Two blows of 5.
        ASSERT_TRUE(backend.StepUntil([&] { return fence.IsDead(); }, 300));
        EXPECT_FALSE(ColliderOn(fence));
        // A single blow on the hero would leave 95 here.
        EXPECT_EQ(healthBar->CurrentHealth(), 100.f);
        ASSERT_TRUE(backend.StepUntil([&] { return zombie->CurrentState() == ZombieState::Walk; }, 10));
        Seconds(2.f);
        // Zombies walk toward smaller z, so a z below the fence's proves that the zombie went
        // through.
        EXPECT_LT(zombie->transform().Position().z, fence.transform().Position().z);
        EXPECT_EQ(zombie->CurrentState(), ZombieState::Walk);
        // The broken fence stays in the world, so the next case uses another lane and only the
        // zombie is cleared.
        spawner->CleanSpawner();
        Frames(1);
    }
}

TEST_F(FenceTargetTest, AZombieAtTheSandbagsInTheHerosLaneHurtsTheHeroInstead) {
    auto& fence = static_cast<PlayerSandbagsBarricadePart&>(PlaceFence(SandbagsTemplate(10.f), 1, 3.f));
    Zombie* zombie = Spawn(1, 8.f);
    ASSERT_TRUE(backend.StepUntil([&] { return zombie->CurrentState() == ZombieState::Attack; }, 120));
    // Two passes of the attack clip land blows at 0.5 s and 1.5 s: the hero drops from 100 to 90.
    // The same 10 points would have broken the fence.
    Seconds(2.f * ATTACK_CLIP);
    EXPECT_EQ(healthBar->CurrentHealth(), 90.f);
    EXPECT_EQ(fence.CurrentHealth(), 10.f);
    EXPECT_EQ(zombie->CurrentState(), ZombieState::Attack);
}

}  // namespace

/*
 * Checks that a mine goes off once, kills the zombie that sets it off, and then lies spent until
 * Reset arms it again. Setup mounts one mine in the middle lane, and the single test sends three
 * zombies at it in turn: one for the blast, one over the spent mine, one after rearming.
 */
#include "GameAssets/Barricades/BarricadeScene.h"

using namespace combattest;

namespace {

class MineTest : public CombatTest {
protected:
    void SetUp() override {
        BuildBattlefield();
        hero->SetShootingDisabled(true);
        Barricade& barricade = PlaceBarricade(world, 1, 8.f);
        engine::GameObject* object = world.Instantiate(MineTemplate("trap_mine", 50.f, 2.5f),
                                                       engine::Vec3(0.f), engine::math::Identity());
        mine = object->GetComponent<MineTrap>();
        barricade.SetBarricadePart(mine);
        barricade.SetupParts();
    }
    // Armed needs both signs: the mine is visible and its collider can still notice a zombie.
    bool Armed() const { return mine->_mineGfx->ActiveSelf() && ColliderOn(*mine); }
    bool WaitForDeath(const Zombie* zombie) {
        return backend.StepUntil([&] { return zombie->CurrentState() == ZombieState::Death; }, 300);
    }

    MineTrap* mine = nullptr;
};

TEST_F(MineTest, ExplodesOnceUnderTheFirstZombieAndStaysSpentUntilRearmed) {
    // The mine sits at z 10 in lane 1; a zombie in lane 0 is out of the blast.
    ASSERT_TRUE(Armed());
    EXPECT_FALSE(mine->IsBroken());
    Zombie* first = Spawn(1, 13.f);
    Zombie* bystander = Spawn(0, 13.f);
    ASSERT_TRUE(WaitForDeath(first));
    EXPECT_FALSE(Armed());
    EXPECT_TRUE(mine->IsBroken());
    EXPECT_EQ(bystander->Health(), 10.f);
    EXPECT_NE(bystander->CurrentState(), ZombieState::Death);

    Zombie* second = Spawn(1, 13.f);
    // At 2 units a second the second zombie walks from z 13 to about 7 and so crosses the mine's
    // place at z 10. Its full 10 health shows that the spent mine did nothing.
    Seconds(3.f);
    EXPECT_LT(second->transform().Position().z, 8.f);
    EXPECT_EQ(second->Health(), 10.f);

    mine->Reset();
    EXPECT_TRUE(Armed());
    EXPECT_FALSE(mine->IsBroken());
    Zombie* third = Spawn(1, 13.f);
    EXPECT_TRUE(WaitForDeath(third));
}

}  // namespace

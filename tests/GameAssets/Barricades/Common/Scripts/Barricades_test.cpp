/*
 * Plays barricades through on the small battlefield: mounting and replacing parts, damage,
 * shields, repair, and a zombie walking into a mine and a fence. The fixture places a player and a
 * secondary barricade in each of three lanes and hands them to one manager. Tests mount parts
 * through the manager, damage them directly or let the world run, and read back health, looks and
 * colliders. ResetSecondaryBarricades is the repair that brings broken parts back into use. Work
 * that ends with the frame, such as destroying objects, shows only after Frames or a stepped
 * backend.
 */
#include "GameAssets/Barricades/Common/Scripts/Barricade.h"
#include "GameAssets/Barricades/Common/Scripts/BarricadeManager.h"
#include "GameAssets/Barricades/Fences/PlayerSandbags/Scripts/PlayerSandbagsBarricadePart.h"
#include "GameAssets/Barricades/Fences/Spikes/Scripts/SpikesBarricadePart.h"
#include "GameAssets/Barricades/Traps/Mine/Scripts/MineTrap.h"
#include "GameAssets/CityScene.h"
#include "GameAssets/CombatFixture.h"
#include "GameAssets/Rewards/BarricadeShield/Scripts/BarricadeShieldReward.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/SwipeType.h"

using namespace combattest;

namespace {

class BarricadeTest : public CombatTest {
protected:
    void SetUp() override {
        BuildBattlefield();
        hero->SetShootingDisabled(true);
        // The spawner receives gameInfo with empty arguments and is stopped at once; the zombie
        // used below comes from the test's own Spawn call.
        spawner->StartSpawn(gameInfo, {}, {}, {});
        spawner->StopSpawn();
        auto& object = world.CreateObject("barricades");
        object.SetTag(BarricadeManager::TAG);
        manager = &object.AddComponent<BarricadeManager>();
        manager->_playerBarricadePrefab = SandbagsTemplate();
        manager->_partsPrefabs = {{SpikesTemplate("fence_spikes"), "fence_spikes"},
                                  {SpikesTemplate("fence_spikes_2"), "fence_spikes_2"},
                                  {MineTemplate("trap_mine"), "trap_mine"}};
        // Both barricades of a lane have a trap mount here. The player's stands at z 2, the
        // secondary one at z 10.
        for (int lane = 0; lane < 3; ++lane) {
            manager->_playerBarricades.emplace_back(&MakeBarricade(lane, 2.f, true));
            manager->_secondaryBarricades.emplace_back(&MakeBarricade(lane, 10.f, true));
        }
    }
    Barricade& MakeBarricade(int lane, float z, bool withTrapMount) {
        auto& object = world.CreateObject("barricade");
        engine::Vec3 position = LaneStart(lane);
        position.z = z;
        object.transform().SetPosition(position);
        auto& barricade = object.AddComponent<Barricade>();
        barricade._lineIndex = lane;
        auto& fenceMount = world.CreateObject("fence_mount", &object);
        barricade._positions.push_back({BarricadePartType::Fence, &fenceMount});
        if (withTrapMount) {
            auto& trapMount = world.CreateObject("trap_mount", &object);
            // The trap lies 3 units beyond the fence, so on a secondary barricade the fence is at
            // z 10 and the trap at 13.
            trapMount.transform().SetLocalPosition(engine::Vec3(0.f, 0.f, 3.f));
            barricade._positions.push_back({BarricadePartType::Trap, &trapMount});
        }
        return barricade;
    }
    Barricade& Secondary(int lane) { return *manager->_secondaryBarricades[static_cast<std::size_t>(lane)]; }
    // Null means either that nothing is mounted there or that the mounted part is of another type.
    template <class Part>
    Part* PartOf(Barricade& barricade, BarricadePartType type) {
        return dynamic_cast<Part*>(barricade.GetPart(type));
    }
    // Reads the look's own flag, so a hidden parent does not count.
    static bool Shown(const engine::Ref<engine::GameObject>& look) { return look->ActiveSelf(); }

    BarricadeManager* manager = nullptr;
};

TEST_F(BarricadeTest, MountingAFenceReplacesTheOldOneAndANullOrUnknownIdMountsNothing) {
    manager->SetupSecondaryBarricades("fence_spikes", "trap_mine");
    auto* first = PartOf<SpikesBarricadePart>(Secondary(0), BarricadePartType::Fence);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(PartOf<MineTrap>(Secondary(0), BarricadePartType::Trap), nullptr);
    // The fence mount has no offset, so the part stands exactly where the barricade does.
    EXPECT_EQ(first->transform().Position(), Secondary(0).transform().Position());
    // The reference is taken before the replacement because it turns false once the object is
    // destroyed, while the raw pointer would be left dangling.
    engine::Ref<engine::GameObject> oldFence(&first->gameObject());
    manager->SetupSecondaryBarricades("fence_spikes_2", std::nullopt);
    Frames(1);
    EXPECT_FALSE(oldFence);
    EXPECT_EQ(*PartOf<SpikesBarricadePart>(Secondary(0), BarricadePartType::Fence)->ID(), "fence_spikes_2");
    EXPECT_NE(PartOf<MineTrap>(Secondary(0), BarricadePartType::Trap), nullptr);
    auto* kept = PartOf<SpikesBarricadePart>(Secondary(0), BarricadePartType::Fence);
    // An id that matches no entry neither mounts a part nor removes the one already there.
    manager->SetupSecondaryBarricades("", "no_such_trap");
    EXPECT_EQ(PartOf<SpikesBarricadePart>(Secondary(0), BarricadePartType::Fence), kept);
    Frames(1);
    // One fence for each of the three secondary barricades; the replaced ones are gone.
    EXPECT_EQ(world.FindObjectsOfType<SpikesBarricadePart>().size(), 3u);
}

TEST_F(BarricadeTest, ABarricadeShieldPickUpReachesThePartsAndChangesNothing) {
    manager->SetupSecondaryBarricades("fence_spikes", "trap_mine");
    auto* spikes = PartOf<SpikesBarricadePart>(Secondary(1), BarricadePartType::Fence);
    auto* object = world.Instantiate(RewardTemplate<BarricadeShieldReward>(0.f), hero->transform().Position(),
                                     engine::math::Identity());
    object->GetComponent<BarricadeShieldReward>()->Activate(hero, {});
    spikes->RecieveDamage(10.f);
    // The full 10 points come off, so the pick-up has given the fence no protection.
    EXPECT_EQ(spikes->CurrentHealth(), 90.f);
    EXPECT_FALSE(PartOf<MineTrap>(Secondary(1), BarricadePartType::Trap)->IsBroken());
}

// The barricade has a fence mount only. The mine finds no place, and after one frame no mine is
// left in the world either.
TEST_F(BarricadeTest, APartWithoutAMountLeavesTheBarricadeAsItWas) {
    Barricade& bare = MakeBarricade(1, 20.f, false);
    manager->SetupBarricadePartByID("trap_mine", bare);
    EXPECT_FALSE(bare.HasBarricadePart());
    EXPECT_FALSE(bare.HasBrokenPart());
    Frames(1);
    EXPECT_TRUE(world.FindObjectsOfType<MineTrap>().empty());
}

TEST_F(BarricadeTest, BrokenBarricadesAreJudgedByTheFirstSecondaryOneBeingEmptyOrNot) {
    EXPECT_FALSE(manager->HasBrokenBarricades());
    manager->SetupBarricadePartByID("fence_spikes", Secondary(2));
    // Mounting by id leaves the set-up to the caller, so it is done here by hand;
    // SetupSecondaryBarricades takes care of both.
    Secondary(2).SetupParts();
    PartOf<SpikesBarricadePart>(Secondary(2), BarricadePartType::Fence)->RecieveDamage(1.f);
    EXPECT_TRUE(Secondary(2).HasBrokenPart());
    // The fence in lane 2 is damaged, but the first secondary barricade is empty, and that alone
    // makes the answer false.
    EXPECT_FALSE(manager->HasBrokenBarricades());
    manager->SetupSecondaryBarricades("fence_spikes", std::nullopt);
    // All three lanes now have new fences at full health, the damaged one in lane 2 included.
    EXPECT_FALSE(manager->HasBrokenBarricades());
    // With the first barricade filled, damage in another lane counts too.
    PartOf<SpikesBarricadePart>(Secondary(1), BarricadePartType::Fence)->RecieveDamage(1.f);
    EXPECT_TRUE(manager->HasBrokenBarricades());
    manager->ResetSecondaryBarricades();
    EXPECT_FALSE(manager->HasBrokenBarricades());
}

TEST_F(BarricadeTest, ASandbagHitGoesWholeToTheLivingHeroInItsLane) {
    manager->SetupPlayerBarricades();
    auto* inLane =
        PartOf<PlayerSandbagsBarricadePart>(*manager->_playerBarricades[1], BarricadePartType::Fence);
    auto* other =
        PartOf<PlayerSandbagsBarricadePart>(*manager->_playerBarricades[0], BarricadePartType::Fence);
    inLane->RecieveDamage(30.f);
    // The hero stands in lane 1 and takes all 30 points, so the fence in front of him loses
    // nothing.
    EXPECT_EQ(inLane->CurrentHealth(), 100.f);
    EXPECT_EQ(healthBar->CurrentHealth(), 70.f);
    other->RecieveDamage(25.f);
    // No hero stands in lane 0, so this fence takes its own hits: 100 - 25 = 75, and the look
    // changes with it.
    EXPECT_EQ(other->CurrentHealth(), 75.f);
    EXPECT_TRUE(Shown(other->_barricade_75));
    EXPECT_FALSE(Shown(other->_barricade_100));
    other->RecieveDamage(50.f);
    EXPECT_TRUE(Shown(other->_barricade_25));
    // Negative damage heals, and the result stops at the full 100.
    other->RecieveDamage(-500.f);
    EXPECT_EQ(other->CurrentHealth(), 100.f);
    other->RecieveDamage(100.f);
    EXPECT_TRUE(other->IsDead());
    EXPECT_FALSE(other->GetComponent<engine::Collider>()->Enabled());
    EXPECT_FALSE(Shown(other->_barricade_25));
    // A dead hero no longer shields his fence.
    hero->RecieveDamage(100.f);
    // With the hero dead, the same fence now pays for the hit itself: 100 - 10 = 90.
    inLane->RecieveDamage(10.f);
    EXPECT_EQ(inLane->CurrentHealth(), 90.f);
}

TEST_F(BarricadeTest, ASpikeFenceBreaksAtZeroIgnoresHitsUnderItsShieldAndIsRepaired) {
    manager->SetupSecondaryBarricades("fence_spikes", std::nullopt);
    auto* spikes = PartOf<SpikesBarricadePart>(Secondary(0), BarricadePartType::Fence);
    auto* collider = spikes->GetComponent<engine::Collider>();
    spikes->RecieveDamage(1.f);
    // Broken means below full health, not destroyed: 99 of 100 is enough.
    EXPECT_TRUE(spikes->IsBroken());
    // 99 - 74 = 25, which brings up the lowest look.
    spikes->RecieveDamage(74.f);
    EXPECT_TRUE(Shown(spikes->_barricade_25));
    spikes->_shieldController->ActivateShield(5.f);
    spikes->RecieveDamage(50.f);
    // The shield stops healing as well as damage, so the health stays at 25 and does not rise to
    // 75.
    spikes->RecieveDamage(-50.f);
    EXPECT_EQ(spikes->CurrentHealth(), 25.f);
    // Just longer than the 5 seconds of the shield, so the next hit counts again.
    Seconds(5.1f);
    spikes->RecieveDamage(25.f);
    EXPECT_EQ(spikes->CurrentHealth(), 0.f);
    // At zero the fence stops blocking, and its bar and last look disappear, but the part stays
    // mounted so that it can be repaired.
    EXPECT_FALSE(collider->Enabled());
    EXPECT_FALSE(spikes->_healthBar->gameObject().ActiveSelf());
    EXPECT_FALSE(Shown(spikes->_barricade_25));
    // The repair works on the same part: the collider, look and bar read below belong to the
    // pointers taken before the break.
    manager->ResetSecondaryBarricades();
    EXPECT_TRUE(collider->Enabled());
    EXPECT_TRUE(Shown(spikes->_barricade_100));
    EXPECT_TRUE(spikes->_healthBar->HpIsFull());
    EXPECT_FALSE(spikes->IsBroken());
}

TEST_F(BarricadeTest, AZombieBlocksAtAFenceAndAMineExplodesOnceUnderAZombieOnly) {
    manager->SetupSecondaryBarricades("fence_spikes", "trap_mine");
    auto* mine = PartOf<MineTrap>(Secondary(2), BarricadePartType::Trap);
    // A non-zombie body through the mine leaves it armed.
    auto& crate = world.CreateObject("crate");
    crate.transform().SetPosition(mine->transform().Position());
    AddBox(crate, engine::Vec3(0.5f));
    AddKinematicBody(crate);
    // The crate gets a few frames in the mine's place, so that physics can report the contact.
    Frames(3);
    EXPECT_FALSE(mine->IsBroken());
    crate.Destroy();
    // The template has to be set before the zombie is spawned from it.
    SetZombieTemplate(ZombieValues{.health = 100.f, .speed = 2.f});
    Zombie* zombie = Spawn(2, 16.f);
    ASSERT_TRUE(backend.StepUntil([&] { return mine->IsBroken(); }, 240));
    // One explosion takes 15 points; a second would leave 70.
    EXPECT_EQ(zombie->Health(), 85.f);
    // The collider goes off with the explosion, so the mine cannot be set off again until it is
    // repaired.
    EXPECT_FALSE(mine->GetComponent<engine::Collider>()->Enabled());
    // It walks on to the spike fence and attacks it.
    ASSERT_TRUE(backend.StepUntil([&] { return zombie->CurrentState() == ZombieState::Attack; }, 240));
    // The mine at z 13 lies before the fence at z 10 on the zombie's way, so the fence is reached
    // only after the explosion.
    EXPECT_EQ(zombie->CurrentTarget(), PartOf<SpikesBarricadePart>(Secondary(2), BarricadePartType::Fence));
    manager->ResetSecondaryBarricades();
    // The repair arms the mine again along with mending the fence.
    EXPECT_FALSE(mine->IsBroken());
    EXPECT_TRUE(mine->GetComponent<engine::Collider>()->Enabled());
}

}  // namespace

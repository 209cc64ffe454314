/*
 * Interrupts a courier's throw with a knockdown and checks that its reward survives. The throw
 * normally uses up the reward, so a throw that resumed after the courier got up would lose it.
 */
#include "GameAssets/Zombies/City/CourierCity/Scripts/ZombieCourierCity.h"
#include "GameAssets/Rewards/LootBox/Scripts/LootBoxReward.h"
#include "GameAssets/Zombies/City/CourierCity/Scripts/FlyingGarbage.h"
#include "GameAssets/Zombies/City/SpecialKindFixture.h"

using namespace combattest;

namespace {

TEST_F(SpecialKindTest, ACourierKnockedDownBeforeItsThrowKeepsItsReward) {
    rewards->_rewardPrefabs = {{0, RewardTemplate<LootBoxReward>(0.f), RewardType::LootBox}};
    SetZombieTemplate<ZombieCourierCity>(
        ZombieValues{.type = ZombieType::Courier, .health = 10.f, .speed = 0.f, .canFall = true},
        [](ZombieCourierCity& courier, engine::GameObject& object, engine::World& scene) {
            auto& barrel = scene.CreateObject("barrel", &object);
            barrel.transform().SetLocalPosition(engine::Vec3(0.f, 1.f, 1.f));
            AddKinematicBody(barrel);
            auto& collider = barrel.AddComponent<engine::SphereCollider>();
            collider.SetRadius(0.3f);
            collider.SetIsTrigger(true);
            courier._barrel = &barrel.AddComponent<FlyingGarbage>();
        });
    auto* courier = static_cast<ZombieCourierCity*>(Spawn(1, 12.f, ZombieType::Courier));
    MovableReward* box = courier->Reward();
    ASSERT_NE(box, nullptr);
    courier->ProcessState(ZombieState::Throw);
    // Long enough to start the throw, too short for the barrel to leave.
    Seconds(0.1f);
    // Seeding comes directly before the hit, because any draw in between would shift the result.
    SeedFall(true);
    courier->RecieveDamage(10.f, false);
    ASSERT_EQ(courier->CurrentState(), ZombieState::KnockDown);
    ASSERT_TRUE(backend.StepUntil([&] { return courier->CurrentState() == ZombieState::Walk; }, 300));
    // Gives a leftover throw time to finish, so that the checks below would notice it.
    Seconds(2.f);
    EXPECT_FALSE(courier->GetAnimator()->GetBool("Throw"));
    EXPECT_EQ(courier->Reward(), box);
    EXPECT_FALSE(box->gameObject().IsDestroyRequested());
    // This hit kills the courier, and the reward it kept is released and counted.
    courier->RecieveDamage(5.f, false);
    EXPECT_EQ(spawner->SpawnedRewardCount(), 1u);
}

}  // namespace

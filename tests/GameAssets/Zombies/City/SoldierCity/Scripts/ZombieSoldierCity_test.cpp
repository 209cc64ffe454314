/*
 * Checks that a wound makes a soldier start its wait for the next shot from zero. The gun is
 * attached as a child in the template's setup, with a time-out of 1 s.
 */
#include "GameAssets/Zombies/City/SoldierCity/Scripts/ZombieSoldierCity.h"
#include "GameAssets/Zombies/City/SpecialKindFixture.h"

using namespace combattest;

namespace {

TEST_F(SpecialKindTest, AWoundRestartsTheSoldiersShootingTimer) {
    SetZombieTemplate<ZombieSoldierCity>(
        ZombieValues{.type = ZombieType::Soldier, .health = 50.f, .speed = 0.f},
        [](ZombieSoldierCity& soldier, engine::GameObject& object, engine::World& scene) {
            auto& gun = scene.CreateObject("gun", &object);
            auto& weapon = gun.AddComponent<Weapon>();
            weapon._bulletPrefab = BulletTemplate();
            weapon._bulletSpeed = 30.f;
            soldier._weapon = &weapon;
            soldier._shotTimeOut = 1.f;
        });
    Zombie* soldier = Spawn(1, 12.f, ZombieType::Soldier);
    // Leaves 0.2 s of the time-out. If the wound did not reset it, the 0.9 s of walking below
    // would run past it and the soldier would already be shooting.
    Seconds(0.8f);
    soldier->RecieveDamage(5.f, false);
    ASSERT_EQ(soldier->CurrentState(), ZombieState::Wounded);
    ASSERT_TRUE(backend.StepUntil([&] { return soldier->CurrentState() == ZombieState::Walk; }, 60));
    // A full time-out of walking again before it stops to shoot.
    Seconds(0.9f);
    EXPECT_EQ(soldier->CurrentState(), ZombieState::Walk);
    ASSERT_TRUE(backend.StepUntil([&] { return soldier->CurrentState() == ZombieState::Shoot; }, 20));
}

}  // namespace

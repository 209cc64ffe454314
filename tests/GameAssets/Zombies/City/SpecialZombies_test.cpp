/*
 * Plays through the special abilities of the four city zombies: the burrito's poison, the
 * courier's barrel, the giant's heavy steps and the soldier's gun. Each test registers a template
 * with the health and speed it needs, spawns the zombie in a lane, and either forces a state or
 * waits for it. Results are read from the zombie's state, the hero's effects and health, and the
 * camera's offset. Waits have a frame limit, so a state that never comes fails the test.
 */
#include "GameAssets/CityScene.h"
#include "GameAssets/CombatFixture.h"
#include "GameAssets/Rewards/LootBox/Scripts/LootBoxReward.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/SwipeType.h"
#include "GameAssets/Zombies/City/BurritoCity/Scripts/PoisonExplosion.h"
#include "GameAssets/Zombies/City/BurritoCity/Scripts/ZombieBurritoCity.h"
#include "GameAssets/Zombies/City/CourierCity/Scripts/FlyingGarbage.h"
#include "GameAssets/Zombies/City/CourierCity/Scripts/ZombieCourierCity.h"
#include "GameAssets/Zombies/City/GiantCity/Scripts/ZombieGiantCity.h"
#include "GameAssets/Zombies/City/SoldierCity/Scripts/ZombieSoldierCity.h"

using namespace combattest;

namespace {

class SpecialZombieTest : public CombatTest {
protected:
    // Starting the spawner opens its session, and stopping it at once keeps waves away, so the
    // zombies present are those the test spawns.
    void SetUp() override {
        BuildBattlefield();
        hero->SetShootingDisabled(true);
        spawner->StartSpawn(gameInfo, {}, {}, {});
        spawner->StopSpawn();
        Frames(1);  // the camera takes its menu pose when it first runs
    }
    // Counts the damage texts present right now, so a test takes the count just before a hit and
    // compares it straight after.
    int Numbers() { return static_cast<int>(world.FindObjectsOfType<DamageFXText>().size()); }
};

TEST_F(SpecialZombieTest, ABurritoPukesPoisonDownItsLaneWithoutFlinching) {
    SetZombieTemplate<ZombieBurritoCity>(
        ZombieValues{.type = ZombieType::Burrito, .health = 50.f, .speed = 0.f}, BurritoParts);
    auto* burrito = static_cast<ZombieBurritoCity*>(Spawn(1, 10.f, ZombieType::Burrito));
    burrito->ProcessState(ZombieState::Puke);
    EXPECT_EQ(burrito->CurrentState(), ZombieState::Puke);
    Seconds(0.5f);
    EXPECT_TRUE(effects->HasEffect(EffectType::Posion));
    EXPECT_TRUE(gameInfo->IsScreenDirty());
    // A hit shows its number and does not interrupt the puke.
    const int numbers = Numbers();
    burrito->RecieveDamage(5.f, false);
    EXPECT_EQ(Numbers(), numbers + 1);
    EXPECT_EQ(burrito->CurrentState(), ZombieState::Puke);
    // The poison is renewed every frame while the hero stays in the lane.
    Seconds(0.3f);
    // The effect counts down, so reading the full 3 s after 0.8 s of puking shows that it is being
    // renewed.
    EXPECT_EQ(effects->FindEffect(EffectType::Posion)->EffectDuration(), 3.f);
    // Leaving the lane stops the renewal.
    hero->ProcessSwipe(SwipeType::Right);
    // Allows for the move to the next lane as well as for some countdown after it.
    Seconds(1.1f);
    EXPECT_LT(effects->FindEffect(EffectType::Posion)->EffectDuration(), 3.f);
    ASSERT_TRUE(backend.StepUntil([&] { return burrito->CurrentState() == ZombieState::Walk; }, 120));
    // As long as the full poison duration, so whatever was left has run out.
    Seconds(3.f);
    EXPECT_FALSE(effects->HasEffect(EffectType::Posion));
}

TEST_F(SpecialZombieTest, ADyingBurritoPoisonsEveryoneInRangeShakesTheCameraAndVanishes) {
    SetZombieTemplate<ZombieBurritoCity>(
        ZombieValues{.type = ZombieType::Burrito, .health = 10.f, .speed = 0.f}, BurritoParts);
    SetZombieTemplate(ZombieValues{.speed = 0.f});
    auto* burrito = Spawn(1, 2.f, ZombieType::Burrito);
    // Near stands one lane over at the same distance as the burrito, inside the burst. Far shares
    // that lane but is 18 further on, outside it.
    Zombie* near = Spawn(2, 2.f);
    Zombie* far = Spawn(2, 20.f);
    camera->SetInGameView();
    // The camera needs time to reach its in-game view. Reading the resting height earlier would
    // mistake that movement for a shake.
    Seconds(0.6f);
    const float restY = shake->transform().LocalPosition().y;
    engine::Ref<Zombie> ref(burrito);
    burrito->RecieveDamage(10.f, false);
    EXPECT_TRUE(effects->HasEffect(EffectType::Posion));
    EXPECT_TRUE(near->GetComponent<ZombieEffectProcessor>()->HasEffect(EffectType::Posion));
    // The poison leaves the zombie half of its movement speed.
    EXPECT_EQ(near->MovementSpeedKoeff(), 0.5f);
    EXPECT_FALSE(far->GetComponent<ZombieEffectProcessor>()->HasEffect(EffectType::Posion));
    Frames(3);
    EXPECT_FALSE(ref);
    EXPECT_GT(shake->transform().LocalPosition().y, restY);
    // A burst body vanishes, so nothing is left to queue for a necromancer.
    EXPECT_EQ(spawner->NecromancerQueueSize(), 0u);
}

TEST_F(SpecialZombieTest, ACourierThrowsItsBarrelWhichKnocksTheHeroDown) {
    rewards->_rewardPrefabs = {{0, RewardTemplate<LootBoxReward>(0.f), RewardType::LootBox}};
    SetZombieTemplate<ZombieCourierCity>(ZombieValues{.type = ZombieType::Courier, .speed = 0.f},
                                         CourierParts);
    auto* courier = static_cast<ZombieCourierCity*>(Spawn(1, 12.f, ZombieType::Courier));
    // Held as a reference because the throw destroys the box, and the check below has to notice
    // that.
    engine::Ref<MovableReward> box(courier->Reward());
    ASSERT_TRUE(box);
    hero->RecieveDamage(30.f);
    courier->ProcessState(ZombieState::Throw);
    EXPECT_EQ(courier->CurrentState(), ZombieState::Throw);
    // The reward goes at the moment the barrel leaves, well before the barrel reaches the hero.
    ASSERT_TRUE(backend.StepUntil([&] { return !courier->HasBarrel(); }, 120));
    EXPECT_FALSE(box);
    ASSERT_TRUE(backend.StepUntil([&] { return hero->MovementBlocked(); }, 180));
    EXPECT_EQ(healthBar->CurrentHealth(), 80.f);
    EXPECT_EQ(courier->CurrentState(), ZombieState::Walk);
    // The spent barrel goes a few seconds later.
    Seconds(3.5f);
    EXPECT_TRUE(world.FindObjectsOfType<FlyingGarbage>().empty());
    // Dying now releases nothing.
    courier->RecieveDamage(100.f, false);
    EXPECT_EQ(spawner->SpawnedRewardCount(), 0u);
}

TEST_F(SpecialZombieTest, AKnockedDownCourierLosesItsBarrelAndStandsInAThrowTriggerUntilHit) {
    SetZombieTemplate<ZombieCourierCity>(
        ZombieValues{.type = ZombieType::Courier, .health = 10.f, .speed = 0.f, .canFall = true},
        CourierParts);
    auto* courier = static_cast<ZombieCourierCity*>(Spawn(1, 12.f, ZombieType::Courier));
    // Looks for a seed whose first draw is 5 or more, which means a knockdown. The draw is tried
    // on a copy, so the world's generator is still at the start of its sequence when the hit uses
    // it.
    for (std::uint32_t seed = 1;; ++seed) {
        world.Random().Seed(seed);
        engine::Random copy = world.Random();
        if (copy.Range(0, 7) >= 5) break;
    }
    courier->RecieveDamage(10.f, false);
    ASSERT_EQ(courier->CurrentState(), ZombieState::KnockDown);
    EXPECT_FALSE(courier->HasBarrel());
    ASSERT_TRUE(backend.StepUntil([&] { return courier->CurrentState() == ZombieState::Walk; }, 300));
    courier->ProcessState(ZombieState::Throw);
    // With no barrel there is nothing to release, so the animator flag clears but the state
    // remains Throw. Time alone does not end it; a hit does.
    Seconds(2.f);
    EXPECT_EQ(courier->CurrentState(), ZombieState::Throw);
    EXPECT_FALSE(courier->GetAnimator()->GetBool("Throw"));
    // A small hit that wounds without killing. The wound then leads back to walking.
    courier->RecieveDamage(0.5f, false);
    EXPECT_EQ(courier->CurrentState(), ZombieState::Wounded);
    Seconds(0.5f);
    EXPECT_EQ(courier->CurrentState(), ZombieState::Walk);
}

TEST_F(SpecialZombieTest, AGiantIsNeverWoundedAndShakesTheGroundAsItWalks) {
    SetZombieTemplate<ZombieGiantCity>(
        ZombieValues{.type = ZombieType::Giant, .health = 100.f, .speed = 1.f});
    Zombie* giant = Spawn(1, 25.f, ZombieType::Giant);
    giant->RecieveDamage(30.f, false);
    EXPECT_EQ(giant->CurrentState(), ZombieState::Walk);
    EXPECT_EQ(giant->Health(), 70.f);
    camera->SetInGameView();
    Seconds(0.6f);
    const float restY = shake->transform().LocalPosition().y;
    bool shook = false;
    // Checks frame by frame and stops at the first movement, because a step's shake is brief and
    // could be over by the end of one long wait.
    for (int i = 0; i < 70 && !shook; ++i) {
        Frames(1);
        shook = shake->transform().LocalPosition().y != restY;
    }
    EXPECT_TRUE(shook);
    // The first hit left 100 - 30 = 70, so this one is exactly fatal and the giant goes straight
    // from walking to dying.
    giant->RecieveDamage(70.f, false);
    EXPECT_EQ(giant->CurrentState(), ZombieState::Death);
}

TEST_F(SpecialZombieTest, ASoldierShootsAfterWalkingItsTimeOutAndHitsWhatIsAhead) {
    SetZombieTemplate<ZombieSoldierCity>(ZombieValues{.type = ZombieType::Soldier, .speed = 0.5f},
                                         SoldierGun);
    Zombie* soldier = Spawn(1, 12.f, ZombieType::Soldier);
    // Just short of the time-out, so the soldier must still be walking; the shot has to follow
    // within 30 more frames.
    Seconds(0.9f);
    EXPECT_EQ(soldier->CurrentState(), ZombieState::Walk);
    ASSERT_TRUE(backend.StepUntil([&] { return soldier->CurrentState() == ZombieState::Shoot; }, 30));
    ASSERT_TRUE(backend.StepUntil([&] { return healthBar->CurrentHealth() < 100.f; }, 120));
    // One bullet has landed: 100 - 3 = 97.
    EXPECT_EQ(healthBar->CurrentHealth(), 97.f);
    ASSERT_TRUE(backend.StepUntil([&] { return soldier->CurrentState() == ZombieState::Walk; }, 60));
    // The timer starts again with each walk.
    Seconds(0.9f);
    EXPECT_EQ(soldier->CurrentState(), ZombieState::Walk);
}

TEST_F(SpecialZombieTest, ASoldierWithoutAWeaponNeverShoots) {
    SetZombieTemplate<ZombieSoldierCity>(
        ZombieValues{.type = ZombieType::Soldier, .speed = 0.f},
        [](ZombieSoldierCity& soldier, engine::GameObject&, engine::World&) { soldier._shotTimeOut = 0.5f; });
    Zombie* soldier = Spawn(1, 12.f, ZombieType::Soldier);
    // Six times the 0.5 s time-out, so a soldier that could shoot would have started long before.
    Seconds(3.f);
    EXPECT_EQ(soldier->CurrentState(), ZombieState::Walk);
}

TEST_F(SpecialZombieTest, AFatalHitWhileShootingLeavesTheSoldierStandingUntilTheNextHit) {
    SetZombieTemplate<ZombieSoldierCity>(
        ZombieValues{.type = ZombieType::Soldier, .health = 10.f, .speed = 0.f}, SoldierGun);
    Zombie* soldier = Spawn(1, 12.f, ZombieType::Soldier);
    ASSERT_TRUE(backend.StepUntil([&] { return soldier->CurrentState() == ZombieState::Shoot; }, 120));
    // The damage exceeds the 10 health, which stops at 0 instead of going negative. Shooting is
    // not interrupted even by a fatal hit, so the soldier finishes and walks on with no health.
    soldier->RecieveDamage(50.f, false);
    EXPECT_EQ(soldier->Health(), 0.f);
    EXPECT_EQ(soldier->CurrentState(), ZombieState::Shoot);
    ASSERT_TRUE(backend.StepUntil([&] { return soldier->CurrentState() == ZombieState::Walk; }, 60));
    // At 0 health any further hit while walking is fatal, which is when the death finally happens.
    soldier->RecieveDamage(1.f, false);
    EXPECT_EQ(soldier->CurrentState(), ZombieState::Death);
}

}  // namespace

/*
 * Exercises the zombie spawner on the combat battlefield: waves and their breaks, the limit on
 * living zombies, timed effects, rewards, the necromancer queue and clearing up. Start wires the
 * session to the fixture's counters, which the tests compare with the spawner's own state. Many
 * tests stop spawning right after Start, which keeps the session connected while only hand-placed
 * zombies are on the field.
 */
#include "GameAssets/CombatFixture.h"
#include "GameAssets/Common/Scripts/Explosion.h"
#include "GameAssets/Rewards/Hammer/Scripts/HammerReward.h"
#include "GameAssets/Rewards/Money/Scripts/MoneyReward.h"

using namespace combattest;

namespace {

class SpawnerTest : public CombatTest {
protected:
    void SetUp() override {
        BuildBattlefield();
        // Deaths must come from the tests' own damage, or the hero's shots would disturb the
        // scores and counts.
        hero->SetShootingDisabled(true);
    }
    void Start() {
        spawner->StartSpawn(
            gameInfo,
            [this](float breakTime) {
                // The wave number is read inside the callback, where it still names the wave that
                // has just ended.
                waveEnds.push_back({gameInfo->WaveNumber(), breakTime});
            },
            [this] { ++waveStarts; }, [this] { ++zombieDeaths; });
    }
    struct WaveEnd {
        int wave;
        float breakTime;
    };
    std::vector<WaveEnd> waveEnds;
    int waveStarts = 0;
    int zombieDeaths = 0;
};

TEST_F(SpawnerTest, EmptyWavesEndAtOnceAndThePauseBoundsShrinkWaveByWave) {
    math->SetZombieCountIncrease(0);
    std::vector<std::pair<float, float>> bounds;
    // Waves without zombies leave only the breaks to measure. The two empty callbacks show that
    // wave starts and deaths need no listener.
    spawner->StartSpawn(gameInfo,
                        [&](float breakTime) {
                            EXPECT_EQ(breakTime, 5.f);
                            bounds.emplace_back(spawner->CurrentTimeOutMin(), spawner->CurrentTimeOutMax());
                        },
                        {}, {});
    EXPECT_EQ(gameInfo->WaveNumber(), 1);
    // Ten breaks of 5 seconds plus one second to spare: wave 1 ends at once, each break leads to
    // the next wave, and the count stands at 11.
    Seconds(5.f * 10.f + 1.f);
    ASSERT_GE(bounds.size(), 10u);
    // Both bounds fall by 0.2 a wave but don't glide to the floor of 0.1: the lower one jumps
    // there from 0.4 in wave 5, the upper one from 0.6 in wave 9.
    const float expected[][2] = {{1.f, 2.f},   {0.8f, 1.8f}, {0.6f, 1.6f}, {0.4f, 1.4f}, {0.1f, 1.2f},
                                 {0.1f, 1.0f}, {0.1f, 0.8f}, {0.1f, 0.6f}, {0.1f, 0.1f}, {0.1f, 0.1f}};
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_NEAR(bounds[i].first, expected[i][0], 1e-5f) << "wave " << i + 1;
        EXPECT_NEAR(bounds[i].second, expected[i][1], 1e-5f) << "wave " << i + 1;
    }
    EXPECT_EQ(gameInfo->WaveNumber(), 11);
}

TEST_F(SpawnerTest, TheNextWaveStartsFiveSecondsAfterTheEnd) {
    math->SetZombieCountIncrease(0);
    Start();
    Frames(2);
    ASSERT_EQ(waveEnds.size(), 1u);
    EXPECT_EQ(waveEnds[0].wave, 1);
    // With the two frames above this comes to just under 5 seconds, and the next 0.2 carries it
    // over.
    Seconds(4.9f);
    EXPECT_EQ(waveStarts, 1);
    Seconds(0.2f);
    EXPECT_EQ(waveStarts, 2);
    EXPECT_EQ(gameInfo->WaveNumber(), 2);
}

TEST_F(SpawnerTest, NeverMoreThanTwentyAliveAndPlacingResumesAsTheyDie) {
    SetZombieTemplate(ZombieValues{.speed = 0.f});
    // The wave is larger than the limit of 20, so the last five must wait for deaths. With equal
    // bounds of 0.05 the pauses are fixed, and 3 seconds are ample to fill the field.
    math->SetZombieCountIncrease(25);
    spawner->_timeOutMinStart = 0.05f;
    spawner->_timeOutMaxStart = 0.05f;
    Start();
    Seconds(3.f);
    EXPECT_EQ(spawner->AliveCount(), 20u);
    for (Zombie* zombie : spawner->AliveZombies()) {
        const int lane = zombie->CurrentPositionIndex();
        // An exact comparison works because the zombies have no speed and stay where they were
        // placed.
        EXPECT_EQ(zombie->transform().Position().x, LaneEnd(lane).x);
    }
    spawner->AliveZombies().front()->RecieveDamage(100.f, false);
    EXPECT_EQ(spawner->AliveCount(), 19u);
    // One death frees one place, which the 21st zombie takes after a short pause.
    Seconds(0.2f);
    EXPECT_EQ(spawner->AliveCount(), 20u);
    EXPECT_EQ(zombieDeaths, 1);
    EXPECT_EQ(gameInfo->Score(), 10);
    EXPECT_EQ(gameInfo->RageValue(), 1.f);
    // Killing everything left ends the wave.
    while (!spawner->AliveZombies().empty()) {
        // Once is not enough: 21 of the 25 have been placed by now, and the other four appear only
        // after places become free.
        spawner->KillAllZombies();
        Seconds(0.2f);
    }
    Frames(2);
    ASSERT_EQ(waveEnds.size(), 1u);
    EXPECT_EQ(zombieDeaths, 25);
}

TEST_F(SpawnerTest, AGiantIsAlwaysPlacedOnTheMiddleLane) {
    SetZombieTemplate(ZombieValues{.type = ZombieType::Giant, .speed = 0.f});
    math->SetSpawnOnly(ZombieType::Giant);
    // Eight in a row make a lucky result unlikely: with three lanes picked at random, all would
    // land in the middle about once in 6561 runs.
    math->SetZombieCountIncrease(8);
    spawner->_timeOutMinStart = 0.05f;
    spawner->_timeOutMaxStart = 0.05f;
    Start();
    Seconds(1.f);
    ASSERT_EQ(spawner->AliveCount(), 8u);
    for (Zombie* zombie : spawner->AliveZombies()) EXPECT_EQ(zombie->CurrentPositionIndex(), 1);
}

TEST_F(SpawnerTest, ScoreBoostDoublesAndGoldZombiesReleaseMoneyInsteadOfTheirReward) {
    Start();
    spawner->StopSpawn();
    rewards->_rewardPrefabs = {{25, RewardTemplate<MoneyReward>(3.f), RewardType::Money},
                               {0, RewardTemplate<HammerReward>(1.f), RewardType::Hammer}};
    spawner->ProcessEffect(SpawnerEffectType::ScoreBoost);
    Zombie* first = Spawn(2, 20.f);
    ASSERT_NE(first->Reward(), nullptr);
    EXPECT_EQ(first->Reward()->GetRewardType(), RewardType::Hammer);
    first->RecieveDamage(100.f, false);
    // A kill scores 10, doubled here to 20, and the zombie's own hammer is released.
    EXPECT_EQ(gameInfo->Score(), 20);
    EXPECT_EQ(spawner->SpawnedRewardCount(), 1u);

    spawner->ProcessEffect(SpawnerEffectType::MoneyZombies);
    Zombie* second = Spawn(2, 20.f);
    MovableReward* own = second->Reward();
    ASSERT_NE(own, nullptr);
    second->RecieveDamage(100.f, false);
    // The zombie's own reward is discarded and money released in its place, so the count still
    // rises by one.
    EXPECT_TRUE(own->gameObject().IsDestroyRequested());
    EXPECT_EQ(spawner->SpawnedRewardCount(), 2u);
    // The flights reach the hero within a second and a half; hammers go to the profile, money to the session.
    Seconds(1.5f);
    EXPECT_EQ(spawner->SpawnedRewardCount(), 0u);
    EXPECT_EQ(profile->Hammers(), 1);
    // Money also grows by half the score, so that part is taken out: two boosted kills make a
    // score of 40, and 23 minus 20 leaves the 3 from the reward.
    EXPECT_EQ(gameInfo->Money() - gameInfo->Score() / 2, 3);
    // The effects run out after the profile's 3 seconds; then kills score plainly.
    Seconds(2.f);
    EXPECT_FALSE(spawner->HasEffect(SpawnerEffectType::ScoreBoost));
    EXPECT_FALSE(spawner->HasEffect(SpawnerEffectType::MoneyZombies));
    Spawn(2, 20.f)->RecieveDamage(100.f, false);
    // Two boosted kills and a plain one: 20 plus 20 plus 10.
    EXPECT_EQ(gameInfo->Score(), 50);
}

TEST_F(SpawnerTest, SlowZombiesRestartsAndEndsWithEveryoneAtNormalSpeed) {
    Start();
    spawner->StopSpawn();
    Zombie* early = Spawn(0, 20.f);
    spawner->ProcessEffect(SpawnerEffectType::SlowZombies);
    EXPECT_EQ(early->MovementSpeedKoeff(), 0.6f);
    Seconds(2.f);
    Zombie* late = Spawn(2, 20.f);
    // Slowing hits those alive at the moment of activation, so a later arrival walks at full speed
    // until the effect is triggered again.
    EXPECT_EQ(late->MovementSpeedKoeff(), 1.f);
    spawner->ProcessEffect(SpawnerEffectType::SlowZombies);
    EXPECT_EQ(late->MovementSpeedKoeff(), 0.6f);
    // By now 4.5 seconds have passed since the first activation but only 2.5 since the second, so
    // the effect must still be running. Another 0.6 takes it past its 3 seconds.
    Seconds(2.5f);
    EXPECT_TRUE(spawner->HasEffect(SpawnerEffectType::SlowZombies));
    Seconds(0.6f);
    EXPECT_FALSE(spawner->HasEffect(SpawnerEffectType::SlowZombies));
    EXPECT_EQ(early->MovementSpeedKoeff(), 1.f);
    EXPECT_EQ(late->MovementSpeedKoeff(), 1.f);
}

TEST_F(SpawnerTest, NecromancerQueueKeepsBodiesOnlyWhileANecromancerLives) {
    Start();
    spawner->StopSpawn();
    Zombie* lonely = Spawn(0, 20.f);
    // Without a living necromancer the body is refused.
    EXPECT_FALSE(spawner->TryAddToNecromancerQueue(lonely));
    SetZombieTemplate(ZombieValues{.type = ZombieType::Necromancer, .speed = 0.f});
    Zombie* first = Spawn(0, 25.f, ZombieType::Necromancer);
    Zombie* second = Spawn(1, 25.f, ZombieType::Necromancer);
    Zombie* a = Spawn(2, 20.f);
    Zombie* b = Spawn(2, 15.f);
    a->RecieveDamage(100.f, false);
    b->RecieveDamage(100.f, false);
    Seconds(1.f);
    EXPECT_EQ(spawner->NecromancerQueueSize(), 2u);
    // One necromancer is left, so the queue stays as it is. Bodies come out in the order of death,
    // and the last necromancer's death drops the one that remains.
    first->RecieveDamage(100.f, false);
    EXPECT_EQ(spawner->NecromancerQueueSize(), 2u);
    EXPECT_EQ(spawner->DequeueFromNecromancerQueue(), a);
    second->RecieveDamage(100.f, false);
    EXPECT_EQ(spawner->NecromancerQueueSize(), 0u);
    EXPECT_EQ(spawner->DequeueFromNecromancerQueue(), nullptr);
}

TEST_F(SpawnerTest, RestoreClearsZombiesBodiesAndRewardsWithoutDeathHandling) {
    rewards->_rewardPrefabs = {{-1, RewardTemplate<MoneyReward>(3.f), RewardType::Money}};
    SetZombieTemplate(ZombieValues{.speed = 0.f});
    math->SetZombieCountIncrease(3);
    Start();
    Seconds(3.f);
    spawner->StopSpawn();
    Zombie* dead = Spawn(2, 25.f);
    dead->RecieveDamage(100.f, false);
    // Noted before the clearing, so the later comparison shows that removed zombies score nothing.
    const int score = gameInfo->Score();
    ASSERT_GE(spawner->AliveCount(), 1u);
    EXPECT_EQ(spawner->SpawnedRewardCount(), 1u);
    spawner->Restore();
    EXPECT_EQ(spawner->AliveCount(), 0u);
    EXPECT_EQ(spawner->SpawnedRewardCount(), 0u);
    EXPECT_FALSE(spawner->IsSpawning());
    EXPECT_EQ(gameInfo->Score(), score);
    // Gives the removed objects time to vanish and would let a surviving reward reach the hero,
    // which the money check at the end would reveal.
    Seconds(2.f);
    EXPECT_TRUE(world.FindObjectsOfType<Zombie>().empty());
    EXPECT_TRUE(world.FindObjectsOfType<MovableReward>().empty());
    EXPECT_EQ(gameInfo->Money() - gameInfo->Score() / 2, 0);
}

TEST_F(SpawnerTest, ARewardReleasedNextToTheHeroIsNeverLeftInTheList) {
    rewards->_rewardPrefabs = {{-1, RewardTemplate<MoneyReward>(2.f), RewardType::Money}};
    Start();
    spawner->StopSpawn();
    Zombie* zombie = Spawn(1, 0.5f);
    zombie->RecieveDamage(100.f, false);
    // No frame has passed since the kill: at half a unit the reward is collected during the damage
    // call itself, so it must not be listed after it has gone.
    EXPECT_EQ(spawner->SpawnedRewardCount(), 0u);
    EXPECT_EQ(gameInfo->Money() - gameInfo->Score() / 2, 2);
    spawner->DestroySpawnedRewards();
    Frames(2);
}

}  // namespace

namespace {

// A zombie that can't be made still uses up its place in the wave; otherwise the wave would wait
// forever for a death.
TEST_F(SpawnerTest, AKindWithoutATemplateIsSkippedAndTheWaveStillEnds) {
    math->SetSpawnOnly(ZombieType::Giant);
    math->SetZombieCountIncrease(3);
    spawner->_timeOutMinStart = 0.05f;
    spawner->_timeOutMaxStart = 0.05f;
    Start();
    EXPECT_EQ(spawner->SpawnZombieOfType(ZombieType::Giant, engine::Vec3(0.f), engine::math::Identity(), 1),
              nullptr);
    Seconds(1.f);
    EXPECT_EQ(spawner->AliveCount(), 0u);
    ASSERT_EQ(waveEnds.size(), 1u);
}

TEST_F(SpawnerTest, ExplosionsAndHuntsGoOnWithoutAHero) {
    Start();
    spawner->StopSpawn();
    SetZombieTemplate(ZombieValues{.health = 100.f, .speed = 0.f});
    Zombie* zombie = Spawn(1, 10.f);
    zombie->ProcessState(ZombieState::Hunt);
    hero->gameObject().Destroy();
    // Lets the removal of the hero take effect before the blast.
    Frames(2);
    auto& object = world.CreateObject("boom");
    object.transform().SetPosition(zombie->transform().Position());
    object.AddComponent<Explosion>()._explosionRadius = 2.f;
    object.GetComponent<Explosion>()->Explode(10.f, engine::LayerBit(ZOMBIE_LAYER));
    Frames(2);
    // Hunting ignores the blast; once the hero is gone the hunt simply stops.
    EXPECT_EQ(zombie->Health(), 100.f);
    // The same blast at the same spot now counts, because only the state has changed: 100 minus 10
    // leaves 90, with no frame needed in between.
    zombie->ProcessState(ZombieState::Walk);
    object.GetComponent<Explosion>()->Explode(10.f, engine::LayerBit(ZOMBIE_LAYER));
    EXPECT_EQ(zombie->Health(), 90.f);
}

}  // namespace

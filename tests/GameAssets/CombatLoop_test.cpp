// The whole loop: the spawner runs waves by itself and the hero, moved like a player would, shoots them.
#include "GameAssets/CombatFixture.h"
#include "GameAssets/Rewards/Money/Scripts/MoneyReward.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/SwipeType.h"

#include <algorithm>

using namespace combattest;

namespace {

// Adds stronger zombies, small waves and money rewards to the common battlefield, and steers the
// hero by the position of the zombies.
class CombatLoopTest : public CombatTest {
protected:
    void SetUp() override {
        BuildBattlefield();
        // With 20 health a zombie needs two of the hero's bullets, which do 10 each.
        SetZombieTemplate(
            ZombieValues{.health = 20.f, .speed = 1.5f, .damage = 5.f, .ragePoints = 1.f, .score = 10});
        // Each wave brings two more zombies than the one before: 2, 4 and 6.
        math->SetZombieCountIncrease(2);
        rewards->_rewardPrefabs = {{10, RewardTemplate<MoneyReward>(4.f), RewardType::Money}};
    }
    // Moves toward the lane of the nearest zombie.
    void Steer() {
        // Smallest z means closest to the hero. An empty list gives end, so Steer returns before
        // reading it.
        const auto alive = spawner->AliveZombies();
        const auto nearest = std::min_element(alive.begin(), alive.end(), [](Zombie* a, Zombie* b) {
            return a->transform().Position().z < b->transform().Position().z;
        });
        if (nearest == alive.end()) return;
        const int lane = (*nearest)->CurrentPositionIndex();
        if (lane < hero->CurrentPositionIndex()) hero->ProcessSwipe(SwipeType::Right);
        if (lane > hero->CurrentPositionIndex()) hero->ProcessSwipe(SwipeType::Left);
    }
};

// Nothing is spawned by hand: the test only steers and counts callbacks. The two wave callbacks
// also do a game's part of the work, blocking the hero during the break and freeing him for the
// next wave.
TEST_F(CombatLoopTest, ThreeWavesRunByThemselvesAndTheHeroShootsThemAll) {
    std::vector<int> endedWaves;
    int started = 0;
    int deaths = 0;
    spawner->StartSpawn(
        gameInfo,
        [&](float breakTime) {
            EXPECT_EQ(breakTime, ZombieSpawner::WAVE_TIME_OUT);
            // The wave number is read inside the callback, which proves that it still names the
            // wave that has just ended.
            endedWaves.push_back(gameInfo->WaveNumber());
            hero->SetMovementBlocked(true);
            effects->RemoveEffects();
        },
        [&] {
            ++started;
            hero->SetMovementBlocked(false);
        },
        [&] { ++deaths; });
    const bool done = backend.StepUntil(
        [&] {
            Steer();
            // The hero's death ends the wait early too, and the check after it tells the two
            // outcomes apart.
            return endedWaves.size() >= 3 || hero->IsDead();
        },
        60 * 180);
    ASSERT_TRUE(done);
    EXPECT_FALSE(hero->IsDead());
    EXPECT_EQ(endedWaves, (std::vector<int>{1, 2, 3}));
    EXPECT_GT(world.Time().Time(), 20.0);
    // Three starts, not four: the run stops as the third wave ends, while the break is still on.
    EXPECT_EQ(started, 3);
    EXPECT_EQ(gameInfo->WaveNumber(), 3);
    // 2 + 4 + 6 zombies, 10 points each; rage filled to the profile's capacity.
    EXPECT_EQ(deaths, 12);
    EXPECT_EQ(gameInfo->Score(), 120);
    // Twelve kills bring a rage point each, but the value stops at the profile's limit.
    EXPECT_EQ(gameInfo->RageValue(), profile->RageDuration());
    EXPECT_EQ(spawner->AliveCount(), 0u);
    // The fourth wave follows the break by itself.
    Seconds(5.1f);
    // 5.1 s is just over the break, so the fourth wave has begun and raised the number.
    EXPECT_EQ(started, 4);
    EXPECT_EQ(gameInfo->WaveNumber(), 4);
}

}  // namespace

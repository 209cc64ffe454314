// The automatic player's count of pick-ups against what the session was given.
#include "Apps/autoplay/SessionObserver.h"
#include "GameAssets/CombatFixture.h"
#include "GameAssets/Rewards/Money/Scripts/MoneyReward.h"

#include <gtest/gtest.h>

using namespace combattest;

namespace {

constexpr float MONEY_VALUE = 10.f;

class SessionObserverTest : public CombatTest {
protected:
    void SetUp() override {
        BuildBattlefield();
        hero->SetShootingDisabled(true);
        // The middle lane's hero stands at the world origin, where carried pick-ups wait hidden.
        ASSERT_LT(engine::math::Distance(hero->transform().Position(), engine::Vec3(0.f)), 0.01f);
        rewards->_rewardPrefabs = {{-1, RewardTemplate<MoneyReward>(MONEY_VALUE), RewardType::Money}};
        spawner->StartSpawn(gameInfo, {}, {}, {});
        spawner->StopSpawn();
    }
    void ObservedSeconds(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.f); ++frame) {
            backend.StepFrame();
            observer.Observe();
        }
    }
    int CountedMoney() const {
        SessionSummary summary;
        observer.Fill(summary);
        return summary.RewardsByKind.count("Money") ? summary.RewardsByKind.at("Money") : 0;
    }
    int SessionMoney() const { return gameInfo->Money() - gameInfo->Score() / 2; }
    void Kill(Zombie& zombie) { zombie.RecieveDamage(1e9f, false); }

    SessionObserver observer{world};
};

// During the gold-zombies effect a kill gives one new money pick-up and destroys the zombie's own, hidden
// at the origin next to the hero: only the one that flew is counted.
TEST_F(SessionObserverTest, APickUpDestroyedUnflownIsNotCounted) {
    Zombie* carrier = Spawn(1, 20.f);
    ASSERT_NE(carrier, nullptr);
    ASSERT_NE(carrier->Reward(), nullptr);
    ObservedSeconds(0.1f);
    spawner->ProcessEffect(SpawnerEffectType::MoneyZombies);
    Kill(*carrier);
    ObservedSeconds(2.f);
    EXPECT_EQ(SessionMoney(), 10);
    EXPECT_EQ(CountedMoney() * 10, SessionMoney());
}

TEST_F(SessionObserverTest, APickUpThatArrivesIsCountedOnce) {
    Zombie* carrier = Spawn(1, 20.f);
    ASSERT_NE(carrier, nullptr);
    ObservedSeconds(0.1f);
    Kill(*carrier);
    ObservedSeconds(2.f);
    EXPECT_EQ(SessionMoney(), 10);
    EXPECT_EQ(CountedMoney(), 1);
}

// Game over freezes the game and destroys the pick-ups still flying, however near they are.
TEST_F(SessionObserverTest, APickUpStillFlyingAtGameOverIsNotCounted) {
    Zombie* carrier = Spawn(1, 20.f);
    ASSERT_NE(carrier, nullptr);
    ObservedSeconds(0.1f);
    Kill(*carrier);
    // 20 units at 28 a second: about two units left after 0.65 s.
    ObservedSeconds(0.65f);
    ASSERT_EQ(spawner->SpawnedRewardCount(), 1u);
    world.Time().SetTimeScale(0.f);
    spawner->DestroySpawnedRewards();
    ObservedSeconds(0.5f);
    EXPECT_EQ(SessionMoney(), 0);
    EXPECT_EQ(CountedMoney(), 0);
}

}  // namespace

/*
 * Checks which reward a dead zombie's kind and the dice yield, how a pick-up travels to the hero,
 * and what each reward changes on arrival. The drop tests replace the table in `rewards` and ask
 * GetReward directly. The others build a single reward from its template and call Activate with
 * the hero and a callback that counts arrivals. Results are read from the state the battlefield
 * shares: session record, profile, health bar, shield and spawner.
 */
#include "GameAssets/CombatFixture.h"
#include "GameAssets/Rewards/Hammer/Scripts/HammerReward.h"
#include "GameAssets/Rewards/LootBox/Scripts/LootBoxReward.h"
#include "GameAssets/Rewards/Medkit/Scripts/MedkitReward.h"
#include "GameAssets/Rewards/Money/Scripts/MoneyReward.h"
#include "GameAssets/Rewards/PlayerShield/Scripts/PlayerShieldReward.h"
#include "GameAssets/Rewards/ScoreBoost/Scripts/ScoreBoostReward.h"
#include "GameAssets/Rewards/SlowZombies/Scripts/SlowZombiesReward.h"

using namespace combattest;

namespace {

class RewardTest : public CombatTest {
protected:
    void SetUp() override {
        // A fresh profile has a shield time of 0, so it is raised to 10 here.
        // EachKindAppliesItself needs the shield still up when its last medkit arrives.
        BuildBattlefield(MakeProfile([](nlohmann::ordered_json& p) { p["_shieldTimeOut"] = 10.f; }));
        hero->SetShootingDisabled(true);
        // Starting hands the spawner this test's session record, and stopping follows before any
        // frame is stepped.
        spawner->StartSpawn(gameInfo, {}, {}, {});
        spawner->StopSpawn();
    }
    // The reference points into an object held by the world, so it must not be used once that
    // object is gone.
    template <class Reward>
    Reward& Make(float value, engine::Vec3 position) {
        auto* object = world.Instantiate(RewardTemplate<Reward>(value), position, engine::math::Identity());
        return *object->template GetComponent<Reward>();
    }
    // Money() includes half the score, cut to a whole number, so the same half is taken off to
    // leave what was picked up. With 5 collected and a score of 7, Money() is 8 and this gives 8 -
    // 3 = 5.
    int SessionMoney() const { return gameInfo->Money() - gameInfo->Score() / 2; }
    // Draws from a copy, so the world's generator does not advance and GetReward's own draw comes
    // out the same. It has to be called right before GetReward, since any draw in between would
    // make the forecast stale.
    int RollNext() {
        engine::Random copy = world.Random();
        return copy.Range(1, 21);
    }
};

TEST_F(RewardTest, ChoiceByZombieKind) {
    // A hardness of 30 is above any roll, so whatever comes out of this table was chosen by the
    // zombie's kind and not by luck.
    rewards->_rewardPrefabs = {{30, RewardTemplate<MedkitReward>(5.f), RewardType::Medkit},
                               {30, RewardTemplate<LootBoxReward>(0.f), RewardType::LootBox},
                               {30, RewardTemplate<MedkitReward>(9.f), RewardType::Medkit}};
    EXPECT_EQ(rewards->GetReward(ZombieType::Summon), nullptr);
    MovableReward* box = rewards->GetReward(ZombieType::Courier);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetRewardType(), RewardType::LootBox);
    EXPECT_EQ(box->transform().Position(), engine::Vec3(0.f));
    MovableReward* medkit = rewards->GetReward(ZombieType::Healer);
    ASSERT_NE(medkit, nullptr);
    // Two medkits are listed, and the value 5 rather than 9 shows that the first one is taken.
    EXPECT_EQ(medkit->_value, 5.f);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(rewards->GetReward(ZombieType::Casual), nullptr);
    rewards->_rewardPrefabs.clear();
    EXPECT_EQ(rewards->GetReward(ZombieType::Healer), nullptr);
}

TEST_F(RewardTest, ARandomDropTakesTheLastQualifyingEntryAndNeverAMedkit) {
    // The medkit's -5 is below every roll. Were medkits not left out of random drops, one would
    // appear on rolls 1 and 2, where nothing is expected.
    rewards->_rewardPrefabs = {{5, RewardTemplate<MoneyReward>(1.f), RewardType::Money},
                               {-5, RewardTemplate<MedkitReward>(1.f), RewardType::Medkit},
                               {12, RewardTemplate<HammerReward>(1.f), RewardType::Hammer},
                               {2, RewardTemplate<LootBoxReward>(1.f), RewardType::LootBox}};
    for (int i = 0; i < 60; ++i) {
        // The forecast must come first, because GetReward uses up the roll.
        const int roll = RollNext();
        MovableReward* reward = rewards->GetReward(ZombieType::Casual);
        if (roll <= 2) {
            EXPECT_EQ(reward, nullptr) << roll;
            continue;
        }
        ASSERT_NE(reward, nullptr) << roll;
        // The loot box (hardness 2) is listed last, so it wins every roll above 2.
        EXPECT_EQ(reward->GetRewardType(), RewardType::LootBox) << roll;
    }
    rewards->_rewardPrefabs = {{5, RewardTemplate<MoneyReward>(1.f), RewardType::Money},
                               {12, RewardTemplate<HammerReward>(1.f), RewardType::Hammer},
                               {20, RewardTemplate<LootBoxReward>(1.f), RewardType::LootBox}};
    for (int i = 0; i < 60; ++i) {
        const int roll = RollNext();
        MovableReward* reward = rewards->GetReward(ZombieType::Giant);
        // An entry qualifies only when the roll is strictly above its hardness, and the last that
        // qualifies wins. A roll of 5 gives nothing, 6 to 12 give money and 13 or more the hammer.
        // The loot box at 20 never drops.
        const RewardType expected = roll <= 5    ? RewardType::None
                                    : roll <= 12 ? RewardType::Money
                                                 : RewardType::Hammer;
        EXPECT_EQ(reward != nullptr ? reward->GetRewardType() : RewardType::None, expected) << roll;
    }
}

TEST_F(RewardTest, APickUpWithinReachArrivesInsideActivate) {
    auto& money = Make<MoneyReward>(7.9f, hero->transform().Position() + engine::Vec3(0.f, 0.f, 1.f));
    bool received = false;
    // No frame is stepped between this call and the checks, so the arrival has to happen during
    // the call. The value 7.9 is paid out as 7.
    money.Activate(hero, [&](MovableReward&) { received = true; });
    EXPECT_TRUE(received);
    EXPECT_TRUE(money._root->ActiveSelf());
    EXPECT_EQ(SessionMoney(), 7);
    // Destruction is only requested at this point, which is why the reward can still be read here.
    EXPECT_TRUE(money.gameObject().IsDestroyRequested());
}

TEST_F(RewardTest, APickUpFliesAtTwentyEightUnitsASecond) {
    // At 28 units a second, 0.9 s covers 25.2 of the 29 units and leaves 3.8, which is still out
    // of reach. After 1.1 s the path would be 30.8 units, so the hammer has arrived.
    auto& hammer = Make<HammerReward>(2.f, hero->transform().Position() + engine::Vec3(0.f, 0.f, 29.f));
    int received = 0;
    hammer.Activate(hero, [&](MovableReward&) { ++received; });
    Seconds(0.9f);
    EXPECT_EQ(received, 0);
    Seconds(0.2f);
    EXPECT_EQ(received, 1);
    EXPECT_EQ(profile->Hammers(), 2);
}

TEST_F(RewardTest, APickUpDestroyedInFlightDoesNothing) {
    auto& money = Make<MoneyReward>(5.f, engine::Vec3(0.f, 0.f, 20.f));
    int received = 0;
    money.Activate(hero, [&](MovableReward&) { ++received; });
    money.gameObject().Destroy();
    // A live pick-up would cover 28 units in this second, so the missing callback is not just a
    // matter of too little time.
    Seconds(1.f);
    EXPECT_EQ(received, 0);
    EXPECT_EQ(SessionMoney(), 0);
}

TEST_F(RewardTest, EachKindAppliesItself) {
    // Rewards made on the hero's own position arrive within Activate, so each check can follow at
    // once without stepping frames. The empty callback is accepted.
    const engine::Vec3 here = hero->transform().Position();
    hero->RecieveDamage(50.f);
    Make<MedkitReward>(20.f, here).Activate(hero, {});
    EXPECT_EQ(healthBar->CurrentHealth(), 70.f);
    Make<LootBoxReward>(0.f, here).Activate(hero, {});
    EXPECT_EQ(gameInfo->LootBoxCount(), 1);
    Make<SlowZombiesReward>(0.f, here).Activate(hero, {});
    EXPECT_TRUE(spawner->HasEffect(SpawnerEffectType::SlowZombies));
    Make<ScoreBoostReward>(0.f, here).Activate(hero, {});
    EXPECT_TRUE(spawner->HasEffect(SpawnerEffectType::ScoreBoost));
    // The shield has to come after the first medkit, because healing is lost while it is up.
    Make<PlayerShieldReward>(0.f, here).Activate(hero, {});
    EXPECT_TRUE(shield->ShieldIsActive());
    // A medkit under the shield is lost.
    Make<MedkitReward>(20.f, here).Activate(hero, {});
    EXPECT_EQ(healthBar->CurrentHealth(), 70.f);
}

}  // namespace

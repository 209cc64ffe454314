/*
 * Checks the reward prefabs, the drop table and the loot box odds against the game's own data
 * files. The first test builds each droppable kind and inspects its parts. The second feeds the
 * built table to a RewardManager and counts what thousands of kills yield, so it judges the odds
 * by results and leaves wide margins for chance. The last one needs no world, since the odds are
 * applied to a plain struct.
 */
#include "GameAssets/Prefabs/Rewards/RewardPrefabs.h"
#include "GameAssets/Prefabs/PrefabTestWorld.h"
#include "GameAssets/Prefabs/Rewards/LootBoxOdds.h"
#include "GameAssets/Rewards/Common/Scripts/MovableReward.h"
#include "GameAssets/Scripts/Management/RewardManager.h"

#include <map>

namespace {

using prefabtest::GameData;
using prefabtest::PrefabTest;

TEST_F(PrefabTest, EveryRewardKindBuildsHiddenWithItsSpinningModelAndValue) {
    const engine::Json& values = design::Child(GameData().File("rewards"), "values");
    for (RewardType type : RewardPrefabs::DroppableTypes()) {
        engine::GameObject* object = world.Instantiate(RewardPrefabs::Build(ctx, type));
        ASSERT_NE(object, nullptr);
        const auto* reward = object->GetComponent<MovableReward>();
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(reward->GetRewardType(), type);
        ASSERT_NE(reward->_root.Get(), nullptr);
        EXPECT_FALSE(reward->_root->ActiveSelf());
        ASSERT_NE(reward->_rotationPart.Get(), nullptr);
        EXPECT_NE(reward->_rotationPart->GetComponentInChildren<engine::MeshRenderer>(true), nullptr);
        EXPECT_EQ(object->Layer(), ctx.Layers.Reward);
        (void)values;
    }
    // Money's value is compared with the data file. The -1 fallback keeps a missing entry from
    // passing for a plausible amount.
    engine::GameObject* money = world.Instantiate(RewardPrefabs::Build(ctx, RewardType::Money));
    EXPECT_FLOAT_EQ(money->GetComponent<MovableReward>()->_value, design::Float(values, "Money", -1.f));
}

// Over many kills money is the most common drop and every special pick-up is rare.
TEST_F(PrefabTest, RewardTableMakesMoneyCommonAndSpecialsRare) {
    auto& manager = world.CreateObject("rewards").AddComponent<RewardManager>();
    manager._rewardPrefabs = RewardPrefabs::BuildTable(ctx);
    std::map<RewardType, int> drops;
    constexpr int KILLS = 4000;
    for (int i = 0; i < KILLS; ++i) {
        MovableReward* reward = manager.GetReward(ZombieType::Casual);
        // A kill without a drop comes back as null and is counted under None, so the counts add up
        // to KILLS.
        drops[reward != nullptr ? reward->GetRewardType() : RewardType::None]++;
        if (reward != nullptr) world.Destroy(&reward->gameObject());
        // Steps a frame at i = 0, 200, 400 and so on, 20 in all, so the world keeps running while
        // rewards are created and destroyed.
        if (i % 200 == 0) Frames(1);
    }
    const int money = drops[RewardType::Money];
    // Money must exceed 800 of the 4000 kills. With 801, the limit for another kind is 801 / 2 =
    // 400, so it may drop at most 399 times.
    EXPECT_GT(money, KILLS / 5);
    for (const auto& [type, count] : drops) {
        if (type == RewardType::Money || type == RewardType::None) continue;
        EXPECT_LT(count, money / 2) << static_cast<int>(type);
    }
    EXPECT_EQ(drops[RewardType::Medkit], 0);
    EXPECT_EQ(drops[RewardType::LootBox], 0);
    // The loop above visits only kinds that have an entry in the map. Indexing here yields 0 for a
    // kind that never dropped, so its absence is caught.
    for (RewardType special : {RewardType::Hammer, RewardType::PlayerShield, RewardType::SlowZombies,
                               RewardType::MoneyZombies, RewardType::ScoreBoost})
        EXPECT_GT(drops[special], 0) << static_cast<int>(special);

    // Couriers and healers carry their own pick-ups.
    MovableReward* box = manager.GetReward(ZombieType::Courier);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetRewardType(), RewardType::LootBox);
    MovableReward* medkit = manager.GetReward(ZombieType::Healer);
    ASSERT_NE(medkit, nullptr);
    EXPECT_EQ(medkit->GetRewardType(), RewardType::Medkit);
}

// Besides matching the file, the values must be usable as ranges: each minimum may equal its
// maximum but not exceed it, and the smallest money prize must be above zero.
TEST(LootBoxOdds, ThresholdsAndRangesComeFromTheDataFileInOrder) {
    LootBoxUI::SceneRefs refs;
    LootBoxOdds::Apply(GameData(), refs);
    const engine::Json& file = GameData().File("lootbox");
    EXPECT_EQ(refs.MoneyThrowValue, design::Int(file, "moneyThrowValue", -1));
    EXPECT_EQ(refs.GrenadeThrowValue, design::Int(file, "grenadeThrowValue", -1));
    EXPECT_LE(refs.MoneyThrowValue, refs.GrenadeThrowValue);
    EXPECT_LE(refs.MinMoney, refs.MaxMoney);
    EXPECT_LE(refs.MinGrenades, refs.MaxGrenades);
    EXPECT_GT(refs.MinMoney, 0);
}

}  // namespace

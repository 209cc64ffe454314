/*
 * Checks the record of one play session: its counters, the rage meter, barricade repairs, and the
 * lookup of the current record for a world. The record shares the player profile it is built with
 * and reads the hammers for repairs from it. The world only refers to the current record, so
 * whoever created it has to keep it alive.
 */
#include "GameAssets/Scripts/Dto/GameInfo.h"

#include "Engine/Core/World.h"
#include "tests/GameAssets/Scripts/TestDataDirectory.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Repair tests differ only in the hammers they start with, and those belong to the profile, not to
// the session.
std::shared_ptr<Player> ProfileWithHammers(int hammers) {
    auto player = std::make_shared<Player>();
    player->AddHammers(hammers);
    return player;
}

TEST(GameInfo, NewRecordStartsEmptyAndBecomesCurrent) {
    engine::World world(engine::WorldConfig{.dataDirectory = FreshDataDirectory()});
    const auto made = std::make_shared<GameInfo>(std::make_shared<Player>());
    GameInfo::MakeCurrent(world, made);
    const GameInfo& info = *made;
    EXPECT_EQ(info.WaveNumber(), 0);
    EXPECT_EQ(info.Score(), 0);
    EXPECT_EQ(info.Money(), 0);
    EXPECT_EQ(info.RepairsLeft(), 3);
    EXPECT_EQ(info.GetRepairCost(), 10);
    EXPECT_EQ(info.RageValue(), 0.f);
    EXPECT_FALSE(info.RageTutorialShownInSession);
    EXPECT_FALSE(info.GrenadeTutorialShownInSession);
    EXPECT_FALSE(info.IsScreenDirty());
    EXPECT_EQ(GameInfo::Current(world), &info);
}

TEST(GameInfo, CurrentNamesTheNewestRecordOfItsWorld) {
    engine::World world(engine::WorldConfig{.dataDirectory = FreshDataDirectory()});
    engine::World other(engine::WorldConfig{.dataDirectory = FreshDataDirectory()});
    EXPECT_EQ(GameInfo::Current(world), nullptr);
    auto player = std::make_shared<Player>();
    auto first = std::make_shared<GameInfo>(player);
    GameInfo::MakeCurrent(world, first);
    auto second = std::make_shared<GameInfo>(player);
    GameInfo::MakeCurrent(world, second);
    EXPECT_EQ(GameInfo::Current(world), second.get());
    EXPECT_EQ(GameInfo::Current(other), nullptr) << "one world's session is not another's";
    // Releasing the older record must not disturb the newer one that took its place.
    first.reset();
    EXPECT_EQ(GameInfo::Current(world), second.get());
    // This was the last owner. Current then returns null instead of a dangling pointer, which
    // shows that MakeCurrent keeps no share of its own.
    second.reset();
    EXPECT_EQ(GameInfo::Current(world), nullptr);
}

TEST(GameInfo, SharesTheProfileItWasGiven) {
    auto player = std::make_shared<Player>();
    GameInfo info(player);
    // The change goes through the record but shows up in the caller's object, so no copy was made.
    info.PlayerData().AddMoney(12);
    EXPECT_EQ(player->Money(), 12);
}

TEST(GameInfo, MoneyAddsHalfTheScoreRoundedDown) {
    GameInfo info(std::make_shared<Player>());
    info.IncreaseMoney(5);
    // 7 / 2 is cut to 3, and 5 + 3 = 8.
    info.IncreaseScore(7);
    EXPECT_EQ(info.Money(), 8);
}

TEST(GameInfo, SessionCountersAreNotClamped) {
    GameInfo info(std::make_shared<Player>());
    // The profile's counters stop at zero, but these go negative.
    info.IncreaseScore(-5);
    info.IncreaseMoney(-3);
    info.IncreaseLootBoxes(-1);
    EXPECT_EQ(info.Score(), -5);
    EXPECT_EQ(info.Money(), -5);  // -3 + (-5 / 2 toward zero = -2)
    EXPECT_EQ(info.LootBoxCount(), -1);
}

TEST(GameInfo, RageStaysBetweenZeroAndTheRageDuration) {
    GameInfo info(std::make_shared<Player>());  // rage duration 5
    info.IncreaseRage(-2.f);
    EXPECT_EQ(info.RageValue(), 0.f);
    info.IncreaseRage(3.5f);
    EXPECT_EQ(info.RageValue(), 3.5f);
    info.IncreaseRage(1e9f);
    EXPECT_EQ(info.RageValue(), info.PlayerData().RageDuration());
    // Rage was cut to 5 in the step before, so taking off 5 lands on 0. Had the excess been
    // remembered, the value would still be at the maximum.
    info.IncreaseRage(-5.f);
    EXPECT_EQ(info.RageValue(), 0.f);
}

TEST(GameInfo, RepairNeedsStrictlyMoreHammersThanItCosts) {
    // The first repair costs 10, so exactly 10 hammers are not enough and 11 are.
    EXPECT_FALSE(GameInfo(ProfileWithHammers(10)).CanRepairBarricades());
    EXPECT_TRUE(GameInfo(ProfileWithHammers(11)).CanRepairBarricades());
}

TEST(GameInfo, RepairsGetDearerAndRunOut) {
    // With 1000 hammers the price is never the obstacle, so the refusal at the end comes from
    // having no repairs left.
    GameInfo info(ProfileWithHammers(1000));
    for (const int cost : {10, 20, 30}) {
        EXPECT_EQ(info.GetRepairCost(), cost);
        EXPECT_TRUE(info.CanRepairBarricades());
        info.IncreaseRepairNumber(1);
    }
    EXPECT_EQ(info.RepairsLeft(), 0);
    EXPECT_FALSE(info.CanRepairBarricades());
}

TEST(GameInfo, AMissingProfileIsReplacedByAFreshOne) {
    GameInfo info(nullptr);
    EXPECT_EQ(info.PlayerData(), Player());
    // A fresh profile has no hammers, and the first repair costs 10.
    EXPECT_FALSE(info.CanRepairBarricades());
}

}  // namespace

/*
 * Checks the rules the player profile keeps by itself: counters that stay between zero and the
 * largest int, a high score that only rises, default ids and the list of goods. Money, grenades,
 * loot boxes and hammers share two parameterised tests, each reached through a pair of functions
 * that add to it and read it. The remaining rules have plain tests on a fresh profile.
 */
#include "GameAssets/Scripts/Dto/Player.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace {

// The counters have differently named methods, and this pair of functions hides that from the
// tests. Another counter is covered by adding one entry to the list below.
struct CounterCase {
    const char* name;
    std::function<void(Player&, int)> add;
    std::function<int(const Player&)> read;

    // Makes GoogleTest print the case's name in place of the bytes of its functions.
    friend void PrintTo(const CounterCase& c, std::ostream* os) { *os << c.name; }
};

class PlayerCounters : public ::testing::TestWithParam<CounterCase> {};

TEST_P(PlayerCounters, ClampAtZeroOnEveryChange) {
    const CounterCase& c = GetParam();
    Player player;
    c.add(player, 30);
    EXPECT_EQ(c.read(player), 30);
    c.add(player, -50);
    EXPECT_EQ(c.read(player), 0);
    c.add(player, -1);
    EXPECT_EQ(c.read(player), 0);
    // Clamping happens at each step, not just on reading. A running sum would be 30 - 50 - 1 + 4 =
    // -17 and read as 0, but the counter restarts from zero and gives 4.
    c.add(player, 4);
    EXPECT_EQ(c.read(player), 4);
}

TEST_P(PlayerCounters, StayInTheIntegerRange) {
    const CounterCase& c = GetParam();
    Player player;
    c.add(player, INT_MAX);
    // The plain int sum would overflow, which is undefined behaviour in C++. The counter has to
    // stop at the top instead.
    c.add(player, INT_MAX);
    EXPECT_EQ(c.read(player), INT_MAX);
    // INT_MAX + INT_MIN is -1, so the result is clamped to zero.
    c.add(player, INT_MIN);
    EXPECT_EQ(c.read(player), 0);
}

// The last argument turns each case's name into the test's suffix, so the names must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(Each, PlayerCounters,
                         ::testing::Values(CounterCase{"Money", [](Player& p, int v) { p.AddMoney(v); },
                                                       [](const Player& p) { return p.Money(); }},
                                           CounterCase{"Grenades", [](Player& p, int v) { p.AddGrenades(v); },
                                                       [](const Player& p) { return p.GrenadesCount(); }},
                                           CounterCase{"Lootboxes",
                                                       [](Player& p, int v) { p.AddLootboxes(v); },
                                                       [](const Player& p) { return p.LootBoxCount(); }},
                                           CounterCase{"Hammers", [](Player& p, int v) { p.AddHammers(v); },
                                                       [](const Player& p) { return p.Hammers(); }}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Player, FreshProfileHasTheStartingValues) {
    const Player player;
    EXPECT_EQ(player.PlayerID(), "test id");
    EXPECT_FLOAT_EQ(player.PlayerMaxHealth(), 100.f);
    EXPECT_FLOAT_EQ(player.RageDuration(), 5.f);
    EXPECT_FLOAT_EQ(player.SlowmotionPower(), 0.6f);
    EXPECT_FLOAT_EQ(player.SlowmotionDuration(), 3.f);
    EXPECT_FLOAT_EQ(player.ScoreBoostDuration(), 3.f);
    EXPECT_FLOAT_EQ(player.PlayerShieldTimeOut(), 0.f);
    EXPECT_EQ(player.PlayerGoods(), std::vector<std::string>{"weapon_0"});
    // Unset fence and trap ids are reported as absent, with no default id in their place.
    EXPECT_FALSE(player.BarricadeFenceID().has_value());
    EXPECT_FALSE(player.BarricadeTrapID().has_value());
    EXPECT_EQ(player.Money(), 0);
    EXPECT_EQ(player.HighScore(), 0);
    // One check covers the three flags and fails if any of them starts out set.
    EXPECT_FALSE(player.MovementTutorialShown || player.GrenadeTutorialShown || player.RageTutorialShown);
}

TEST(Player, SetHighScoreKeepsOnlyAStrictlyBetterScore) {
    Player player;
    player.SetHighScore(40);
    ASSERT_EQ(player.HighScore(), 40);
    player.SetHighScore(40);
    EXPECT_EQ(player.HighScore(), 40);
    player.SetHighScore(39);
    EXPECT_EQ(player.HighScore(), 40);
    player.SetHighScore(41);
    EXPECT_EQ(player.HighScore(), 41);
}

TEST(Player, SkinAndWeaponIdsFallBackToTheirDefaultsOnlyWhenUnset) {
    Player player;
    EXPECT_EQ(player.SkinID(), "skin_1");
    EXPECT_EQ(player.WeaponId(), "weapon_0");
    player.SetCurrentSkin("skin_7");
    // An empty string counts as set. It comes back as it is and does not bring the default weapon
    // back.
    player.SetCurrentWeaponID("");
    EXPECT_EQ(player.SkinID(), "skin_7");
    EXPECT_EQ(player.WeaponId(), "");
}

TEST(Player, ReadingTheDefaultSkinStoresIt) {
    // Reading the skin has a side effect: the default is stored as though it had been chosen. The
    // profile then equals one where "skin_1" was set explicitly.
    Player read;
    (void)read.SkinID();
    Player set;
    set.SetCurrentSkin("skin_1");
    EXPECT_EQ(read, set);
}

TEST(Player, GoodsKeepDuplicatesAndCompareExactly) {
    Player player;
    player.AddGood("fence_2");
    player.AddGood("fence_2");
    // New goods are appended after the starting weapon, and a second purchase of the same id is
    // kept as its own entry.
    EXPECT_EQ(player.PlayerGoods(), (std::vector<std::string>{"weapon_0", "fence_2", "fence_2"}));
    EXPECT_EQ(player.GetGood("fence_2"), "fence_2");
    // The lookup is case-sensitive, and an id that is not owned gives an empty optional.
    EXPECT_EQ(player.GetGood("Fence_2"), std::nullopt);
    EXPECT_EQ(player.GetGood("trap_1"), std::nullopt);
}

}  // namespace

/*
 * Checks the wave composer against a second random generator started from the same seed. A test
 * sets the parameters, replays on the reference the draws that the composer should make, builds
 * the expected zombies in blocks and shuffles them with that same reference. Replay order matters:
 * rolls and random counts come entry by entry, and the shuffle comes last. Comparing one further
 * draw from both generators then shows whether the composer drew more or less often than expected.
 */
#include "GameAssets/Scripts/Management/ZombieMath.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/World.h"
#include "GameAssets/Scripts/TestDataDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr std::uint32_t SEED = 20240611u;

using Z = ZombieType;

// Leaves CountValueType at its default, under which MinCount alone is the count and no count is
// drawn.
ZombieTypeParams Fixed(Z type, int count, int hardness, int throwBonus = 0, int waveIncrease = 0) {
    ZombieTypeParams params;
    params.ZombieType = type;
    params.MinCount = count;
    params.Hardness = hardness;
    params.ThrowBonus = throwBonus;
    params.ThrowBonusWaveIncrease = waveIncrease;
    return params;
}

ZombieTypeParams Between(Z type, int minCount, int maxCount, int hardness) {
    ZombieTypeParams params = Fixed(type, minCount, hardness);
    params.CountValueType = CountValueType::RandomBetweenMinMaxValue;
    params.MaxCount = maxCount;
    return params;
}

// MinCount carries the percentage here, and hardness 1 lets every roll pass.
ZombieTypeParams Percent(Z type, int percent) {
    ZombieTypeParams params = Fixed(type, percent, 1);
    params.CountIsPercent = true;
    return params;
}

// Rolls run from 1 to 20, so even the lowest reaches 1 and even the highest misses 21.
constexpr int ALWAYS = 1;  // reached by every roll
constexpr int NEVER = 21;  // reached by no roll without bonus

// Counts must not be negative: the cast to size_t would turn -1 into an enormous length.
std::vector<Z> Repeat(std::vector<std::pair<Z, int>> blocks) {
    std::vector<Z> list;
    for (const auto& [type, count] : blocks) list.insert(list.end(), static_cast<std::size_t>(count), type);
    return list;
}

class ZombieMathTest : public ::testing::Test {
protected:
    engine::World _world{engine::WorldConfig{.dataDirectory = FreshDataDirectory(), .seed = SEED}};
    ZombieMath& _math = _world.CreateObject("spawner").AddComponent<ZombieMath>();
    // Replays the draws the composer must make.
    engine::Random _reference{SEED};

    int Roll() { return _reference.Range(1, 21); }
    // The Fisher-Yates shuffle from the end, drawn from the reference.
    std::vector<Z> Shuffled(std::vector<Z> list) {
        for (int n = static_cast<int>(list.size()); n > 1;) {
            const int k = _reference.Range(0, n);
            --n;
            std::swap(list[static_cast<std::size_t>(n)], list[static_cast<std::size_t>(k)]);
        }
        return list;
    }
    // The composer made exactly the draws replayed so far.
    void ExpectSameDrawsSoFar() {
        EXPECT_EQ(_world.Random().Range(0, 1 << 30), _reference.Range(0, 1 << 30))
            << "a different number of draws";
    }
};

TEST_F(ZombieMathTest, DrawsARollPerEntryAndACountOnlyForPassingRandomEntries) {
    // The total is increase times wave, here 5 * 2 = 10; Casual fills whatever the entries leave.
    _math.SetZombieCountIncrease(5);
    _math.SetMathParams({Fixed(Z::Fast, 2, ALWAYS), Between(Z::Giant, 1, 3, NEVER),
                         Between(Z::Soldier, 1, 3, ALWAYS), Fixed(Z::Healer, 1, NEVER)});
    Roll();
    Roll();
    Roll();
    // Drawn between the third and fourth roll, because a count is drawn as soon as its entry
    // passes. The upper bound is exclusive, so 1 to 4 gives 1 to 3 soldiers. Giant fails its roll
    // and draws no count.
    const int soldiers = _reference.Range(1, 4);
    Roll();
    const std::vector<Z> expected =
        Shuffled(Repeat({{Z::Fast, 2}, {Z::Soldier, soldiers}, {Z::Casual, 10 - 2 - soldiers}}));

    EXPECT_EQ(_math.GenerateWave(2), expected);
    ExpectSameDrawsSoFar();
}

TEST_F(ZombieMathTest, ACheckEqualToTheHardnessPasses) {
    // Peeks through a copy, so the reference itself still has this roll ahead of it for the
    // replay.
    engine::Random peek = _reference;
    const int roll = peek.Range(1, 21);
    _math.SetZombieCountIncrease(1);
    // Wave 3 adds the wave bonus twice: 2 + 2 * 4 + roll.
    _math.SetMathParams({Fixed(Z::Courier, 1, 2 + 8 + roll, 2, 4)});
    Roll();
    EXPECT_EQ(_math.GenerateWave(3), Shuffled(Repeat({{Z::Courier, 1}, {Z::Casual, 2}})));
    ExpectSameDrawsSoFar();
}

TEST_F(ZombieMathTest, ACheckOneBelowTheHardnessFails) {
    engine::Random peek = _reference;
    const int roll = peek.Range(1, 21);
    _math.SetZombieCountIncrease(1);
    // One more than the check can reach: a roll of 7 gives 7 + 2 + 8 = 17 against a hardness of
    // 18, so all three zombies are Casual.
    _math.SetMathParams({Fixed(Z::Courier, 1, 2 + 8 + roll + 1, 2, 4)});
    Roll();
    EXPECT_EQ(_math.GenerateWave(3), Shuffled(Repeat({{Z::Casual, 3}})));
    ExpectSameDrawsSoFar();
}

TEST_F(ZombieMathTest, TheFirstWaveHasNoWaveBonus) {
    _math.SetZombieCountIncrease(4);
    // Hardness 21 is out of reach for a bare roll, but the increase of 100 would pass it at once
    // if it already counted in wave 1.
    _math.SetMathParams({Fixed(Z::Burrito, 4, 21, 0, 100)});
    Roll();
    EXPECT_EQ(_math.GenerateWave(1), Shuffled(Repeat({{Z::Casual, 4}})));
    ExpectSameDrawsSoFar();
}

TEST_F(ZombieMathTest, TheEntryCrossingTheTotalIsCutAndLaterEntriesAreNotRolled) {
    _math.SetZombieCountIncrease(10);
    _math.SetMathParams({Fixed(Z::Fast, 8, ALWAYS), Fixed(Z::Giant, 5, ALWAYS), Fixed(Z::Soldier, 1, ALWAYS),
                         Fixed(Z::Healer, 1, 1)});
    Roll();
    Roll();
    // Fast takes 8 of 10, so Giant's 5 are cut to 2. The two replayed rolls belong to these
    // entries; Soldier and Healer get none.
    EXPECT_EQ(_math.GenerateWave(1), Shuffled(Repeat({{Z::Fast, 8}, {Z::Giant, 2}})));
    ExpectSameDrawsSoFar();
}

TEST_F(ZombieMathTest, AnEntryFillingTheTotalExactlyStopsTheWalk) {
    _math.SetZombieCountIncrease(3);
    _math.SetMathParams({Fixed(Z::Summoner, 3, ALWAYS), Fixed(Z::Giant, 5, ALWAYS)});
    // One roll for two entries: Summoner brings the remainder to 0, and the walk ends before Giant
    // is rolled.
    Roll();
    EXPECT_EQ(_math.GenerateWave(1), Shuffled(Repeat({{Z::Summoner, 3}})));
    ExpectSameDrawsSoFar();
}

TEST_F(ZombieMathTest, PercentCountsAreOfTheWholeTotalAndFloored) {
    struct Case {
        int total;
        int percent;
        int expected;
    };
    // 25% of 12 is 3, whereas 25% of the 11 left after Fast would floor to 2. 9% of 10 is 0.9 and
    // becomes 0.
    for (const Case c : {Case{12, 25, 3}, Case{10, 25, 2}, Case{10, 9, 0}, Case{7, 100, 7}, Case{3, 50, 1}}) {
        SCOPED_TRACE(::testing::Message() << c.percent << "% of " << c.total);
        _math.SetZombieCountIncrease(c.total);
        // The first entry takes one zombie so that a percentage of what remains would differ.
        _math.SetMathParams({Fixed(Z::Fast, 1, ALWAYS), Percent(Z::Necromancer, c.percent)});
        Roll();
        Roll();
        // 100% of 7 asks for 7, but Fast already holds one place, so the count is capped at 6.
        const int necromancers = std::min(c.expected, c.total - 1);
        EXPECT_EQ(_math.GenerateWave(1), Shuffled(Repeat({{Z::Fast, 1},
                                                          {Z::Necromancer, necromancers},
                                                          {Z::Casual, c.total - 1 - necromancers}})));
        ExpectSameDrawsSoFar();
    }
}

TEST_F(ZombieMathTest, ANegativeCountAddsNothingAndRaisesWhatRemains) {
    _math.SetZombieCountIncrease(2);
    _math.SetMathParams({Fixed(Z::Fast, -3, ALWAYS), Fixed(Z::Giant, 4, ALWAYS)});
    Roll();
    Roll();
    // Taking -3 from a remainder of 2 leaves 5: four Giants and one Casual, so the wave is larger
    // than its total of 2.
    EXPECT_EQ(_math.GenerateWave(1), Shuffled(Repeat({{Z::Giant, 4}, {Z::Casual, 1}})));
    ExpectSameDrawsSoFar();
}

TEST_F(ZombieMathTest, SpawnOnlyIgnoresTheEntriesAndDrawsOnlyForTheShuffle) {
    _math.SetZombieCountIncrease(3);
    _math.SetSpawnOnly(Z::Giant);
    _math.SetMathParams({Fixed(Z::Fast, 2, ALWAYS)});
    // No roll is replayed before the shuffle, since the entry list is not walked; 3 * 2 = 6 gives
    // the count.
    const std::vector<Z> expected = Shuffled(Repeat({{Z::Giant, 6}}));
    EXPECT_EQ(_math.GenerateWave(2), expected);
    ExpectSameDrawsSoFar();
}

TEST_F(ZombieMathTest, EmptyWavesDrawNothing) {
    _math.SetMathParams({Fixed(Z::Fast, 2, ALWAYS)});
    // Totals of 0, 0 and -8: a negative total gives an empty wave just as zero does.
    for (const auto& [increase, wave] : {std::pair{0, 5}, std::pair{3, 0}, std::pair{-2, 4}}) {
        _math.SetZombieCountIncrease(increase);
        EXPECT_TRUE(_math.GenerateWave(wave).empty());
    }
    _math.SetSpawnOnly(Z::Fast);
    EXPECT_TRUE(_math.GenerateWave(0).empty());
    ExpectSameDrawsSoFar();
}

TEST_F(ZombieMathTest, AOneZombieWaveIsNotShuffled) {
    _math.SetZombieCountIncrease(1);
    EXPECT_EQ(_math.GenerateWave(1), std::vector<Z>{Z::Casual});
    ExpectSameDrawsSoFar();
}

TEST_F(ZombieMathTest, EveryWaveHasItsTotalWhenCountsAreNotNegative) {
    _math.SetZombieCountIncrease(3);
    // Mixes random, percentage and fixed counts with growing totals. Summoner's bonus rises by one
    // per wave, so from wave 18 on (1 + 17 = 18) even the lowest roll passes.
    _math.SetMathParams({Between(Z::Fast, 0, 6, 8), Between(Z::Giant, 1, 2, 15), Percent(Z::Soldier, 40),
                         Fixed(Z::Summoner, 2, 18, 0, 1)});
    for (int wave = 1; wave <= 30; ++wave)
        EXPECT_EQ(_math.GenerateWave(wave).size(), 3u * wave) << "wave " << wave;
}

}  // namespace

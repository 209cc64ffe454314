/*
 * Checks how wave data turns into generated waves and spawner pauses, using both the default
 * design data and a small file written by the test itself. Each test calls WaveDesign::Apply
 * before it draws waves, because Apply is what loads the settings into the fixture's `math` and
 * `spawner`. Exact sizes are compared where the data fixes them, while the mix of kinds is judged
 * from counts over many generated waves.
 */
#include "GameAssets/Prefabs/Zombies/WaveDesign.h"
#include "GameAssets/CombatFixture.h"

#include <fstream>
#include <map>

using namespace combattest;

namespace {

class WaveDesignTest : public CombatTest {
protected:
    void SetUp() override { BuildBattlefield(); }

    // The kinds of `waves` generated waves of each number from 1 to `lastWave`, counted per wave number.
    std::map<int, std::map<ZombieType, int>> Sample(int lastWave, int waves) {
        // A kind that was not drawn has no entry, and reading it with operator[] gives 0, which
        // the checks for absent kinds rely on.
        std::map<int, std::map<ZombieType, int>> counts;
        for (int wave = 1; wave <= lastWave; ++wave)
            for (int i = 0; i < waves; ++i)
                for (ZombieType type : math->GenerateWave(wave)) ++counts[wave][type];
        return counts;
    }

    DesignData data;
};

TEST_F(WaveDesignTest, TheDataFileFeedsTheComposerAndTheSpawnersPauses) {
    const auto entries = WaveDesign::ReadEntries(data.File("waves"));
    ASSERT_GE(entries.size(), 8u);
    WaveDesign::Apply(data, *math, *spawner);
    const engine::Json& waves = data.File("waves");
    EXPECT_EQ(spawner->_timeOutMinStart, waves["firstWavePause"]["min"].get<float>());
    EXPECT_EQ(spawner->_timeOutMaxStart, waves["firstWavePause"]["max"].get<float>());
    const int perWave = waves["zombiesPerWave"].get<int>();
    // The size grows linearly with the wave number: 3 zombies per wave would make wave 7 hold 21.
    for (int wave : {1, 2, 7})
        EXPECT_EQ(math->GenerateWave(wave).size(), static_cast<std::size_t>(perWave * wave));
}

TEST_F(WaveDesignTest, SpecialKindsComeInProgressively) {
    WaveDesign::Apply(data, *math, *spawner);
    // A fixed seed before sampling keeps the counts the same from run to run.
    world.Random().Seed(7);
    auto counts = Sample(12, 200);
    // The first waves are mostly plain zombies, with fast ones and couriers among them early.
    EXPECT_GT(counts[1][ZombieType::Casual], 3 * 200);
    EXPECT_GT(counts[1][ZombieType::Courier] + counts[2][ZombieType::Courier], 0);
    EXPECT_GT(counts[2][ZombieType::Fast], 0);
    for (ZombieType late : {ZombieType::Giant, ZombieType::Necromancer, ZombieType::Summoner}) {
        for (int wave = 1; wave <= 4; ++wave)
            EXPECT_EQ(counts[wave][late], 0) << static_cast<int>(late) << " " << wave;
        EXPECT_GT(counts[12][late], 0) << static_cast<int>(late);
    }
    EXPECT_GT(counts[10][ZombieType::Giant], counts[8][ZombieType::Giant]);
    EXPECT_EQ(counts[12][ZombieType::Summon], 0);
}

TEST_F(WaveDesignTest, SpawnOnlyAndBrokenEntriesAreRead) {
    const auto folder = dataDir / "design";
    std::filesystem::create_directories(folder);
    // Broken on purpose: an unknown kind, a count range with its ends swapped and a pause whose
    // minimum exceeds its maximum.
    std::ofstream(folder / "waves.json") << R"({"zombiesPerWave": 3, "spawnOnly": "Fast",
        "firstWavePause": {"min": 5, "max": 1},
        "entries": [{"kind": "Dragon", "minCount": 1}, {"kind": "Soldier", "minCount": 4, "maxCount": 2,
                     "random": true}]})";
    const DesignData custom(folder);
    const auto entries = WaveDesign::ReadEntries(custom.File("waves"));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].ZombieType, ZombieType::Soldier);
    EXPECT_EQ(entries[0].CountValueType, CountValueType::RandomBetweenMinMaxValue);
    // The range 4 to 2 comes out with its maximum raised to the minimum, 4.
    EXPECT_EQ(entries[0].MaxCount, 4);
    WaveDesign::Apply(custom, *math, *spawner);
    // Wave 2 at 3 per wave gives 6 zombies, all Fast, because `spawnOnly` overrides the Soldier
    // entry.
    EXPECT_EQ(math->GenerateWave(2), std::vector<ZombieType>(6, ZombieType::Fast));
    EXPECT_LE(spawner->_timeOutMinStart, spawner->_timeOutMaxStart);
}

}  // namespace

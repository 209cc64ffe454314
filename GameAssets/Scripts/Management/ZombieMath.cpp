/*
 * Builds a wave in two steps: GetZombieTypes fills a list whose size grows with the wave number,
 * then ShuffleZombiesList mixes it. Candidates are tried in their configured order and share one
 * remaining count, so earlier ones are served first.
 */
#include "GameAssets/Scripts/Management/ZombieMath.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/World.h"
#include "GameAssets/Scripts/Dto/CounterMath.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace {
constexpr int ROLL_MIN = 1;
constexpr int ROLL_MAX_EXCLUSIVE = 21;

// Rounds down: 30 percent of 25 is 7.5 and gives 7.
int PercentOf(int percent, int total) {
    const float share = std::floor(static_cast<float>(percent) / 100.f * static_cast<float>(total));
    // Out of range float-to-int conversions are undefined; designers never get near them.
    if (share >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (share <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(share);
}
}  // namespace

std::vector<ZombieType> ZombieMath::GenerateWave(int waveNumber) {
    std::vector<ZombieType> wave = GetZombieTypes(waveNumber);
    ShuffleZombiesList(wave);
    return wave;
}

std::vector<ZombieType> ZombieMath::GetZombieTypes(int waveNumber) {
    // An increase of 5 makes wave 3 hold 15 zombies.
    const int total = CounterMath::Saturate(static_cast<std::int64_t>(_zombieCountIncrease) * waveNumber);
    std::vector<ZombieType> list;
    if (_spawnOnly != ZombieType::None) {
        if (total >= 1) list.assign(static_cast<std::size_t>(total), _spawnOnly);
        return list;
    }
    engine::Random& random = GetWorld().Random();
    int remaining = total;
    for (const ZombieTypeParams& params : _mathParams) {
        if (remaining < 1) break;
        const int roll = random.Range(ROLL_MIN, ROLL_MAX_EXCLUSIVE);
        // With a bonus of 2 and 3 more per wave, wave 4 gives 2 + 9 = 11, so a Hardness of 20
        // needs a roll of 9 or more.
        const std::int64_t checkValue =
            static_cast<std::int64_t>(params.ThrowBonus) +
            (static_cast<std::int64_t>(waveNumber) - 1) * params.ThrowBonusWaveIncrease + roll;
        if (checkValue < params.Hardness) continue;
        int count = params.MinCount;
        if (params.CountValueType == CountValueType::RandomBetweenMinMaxValue)
            count = random.Range(params.MinCount, CounterMath::SaturatingAdd(params.MaxCount, 1));
        if (params.CountIsPercent) count = PercentOf(count, total);
        // The last candidate gets only what is left: with 5 remaining and a count of 8, 5 are
        // added, and the remainder falls below 1, which ends the loop.
        const int added = static_cast<std::int64_t>(remaining) - count >= 0 ? count : remaining;
        if (added >= 1) list.insert(list.end(), static_cast<std::size_t>(added), params.ZombieType);
        remaining = CounterMath::Saturate(static_cast<std::int64_t>(remaining) - count);
    }
    // Places no candidate claimed are filled with Casual, so the wave keeps its full total.
    if (remaining >= 1) list.insert(list.end(), static_cast<std::size_t>(remaining), ZombieType::Casual);
    return list;
}

// Fisher-Yates shuffle: each step swaps a random entry of the unsettled front part into its last
// place, then shortens that part by one.
void ZombieMath::ShuffleZombiesList(std::vector<ZombieType>& list) {
    engine::Random& random = GetWorld().Random();
    int n = static_cast<int>(list.size());
    while (n > 1) {
        const int k = random.Range(0, n);
        --n;
        std::swap(list[static_cast<std::size_t>(n)], list[static_cast<std::size_t>(k)]);
    }
}

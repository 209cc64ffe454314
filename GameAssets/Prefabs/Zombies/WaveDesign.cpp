/*
 * Carries the wave settings from the design data into the composer and the spawner. Apply reads
 * the file, passes the list from ReadEntries to ZombieMath and writes the pauses straight into the
 * spawner's fields, limiting numbers on the way.
 */
#include "GameAssets/Prefabs/Zombies/WaveDesign.h"

#include "GameAssets/Prefabs/Zombies/ZombieKindDesign.h"
#include "GameAssets/Scripts/Management/Spawner/ZombieSpawner.h"
#include "GameAssets/Scripts/Management/ZombieMath.h"

#include <algorithm>

std::vector<ZombieTypeParams> WaveDesign::ReadEntries(const engine::Json& waves) {
    std::vector<ZombieTypeParams> entries;
    const engine::Json& list = design::Child(waves, "entries");
    // Without an array the result is an empty list, not an error.
    if (!list.is_array()) return entries;
    for (const engine::Json& node : list) {
        const auto kind = zombiekind::FromName(design::Text(node, "kind"));
        if (!kind) continue;
        ZombieTypeParams params;
        params.ZombieType = *kind;
        params.CountValueType = design::Bool(node, "random") ? CountValueType::RandomBetweenMinMaxValue
                                                             : CountValueType::OnlyMinValue;
        params.MinCount = std::max(0, design::Int(node, "minCount"));
        // The maximum defaults to the minimum and cannot fall below it: a minimum of 5 with a
        // maximum of 3, or with none, gives 5 to 5.
        params.MaxCount = std::max(params.MinCount, design::Int(node, "maxCount", params.MinCount));
        params.CountIsPercent = design::Bool(node, "percent");
        params.Hardness = design::Int(node, "hardness");
        params.ThrowBonus = design::Int(node, "throwBonus");
        params.ThrowBonusWaveIncrease = design::Int(node, "throwBonusWaveIncrease");
        entries.push_back(params);
    }
    return entries;
}

void WaveDesign::Apply(const DesignData& data, ZombieMath& math, ZombieSpawner& spawner) {
    const engine::Json& waves = data.File("waves");
    math.SetMathParams(ReadEntries(waves));
    math.SetZombieCountIncrease(std::max(1, design::Int(waves, "zombiesPerWave")));
    // A name that matches no kind gives None.
    math.SetSpawnOnly(zombiekind::FromName(design::Text(waves, "spawnOnly")).value_or(ZombieType::None));
    const engine::Json& pause = design::Child(waves, "firstWavePause");
    // The minimum is settled first because it is the floor for the maximum: 4 and 2 become 4 and
    // 4. The spawner's present values serve as fallbacks.
    spawner._timeOutMinStart = std::max(0.1f, design::Float(pause, "min", spawner._timeOutMinStart));
    spawner._timeOutMaxStart =
        std::max(spawner._timeOutMinStart, design::Float(pause, "max", spawner._timeOutMaxStart));
}

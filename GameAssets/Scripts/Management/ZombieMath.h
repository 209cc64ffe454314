#pragma once

#include "Engine/Core/Component.h"
#include "GameAssets/Scripts/Management/ZombieType.h"
#include "GameAssets/Scripts/Management/ZombieTypeParams.h"

#include <vector>

// Turns a wave number into the wave's zombie kinds, in placing order. Lives on the spawner's object and
// draws from the world's shared random generator; the order and ranges of the draws are fixed.
class ZombieMath : public engine::Component {
public:
    void SetMathParams(std::vector<ZombieTypeParams> mathParams) { _mathParams = std::move(mathParams); }
    void SetZombieCountIncrease(int zombieCountIncrease) { _zombieCountIncrease = zombieCountIncrease; }
    void SetSpawnOnly(ZombieType spawnOnly) { _spawnOnly = spawnOnly; }

    std::vector<ZombieType> GenerateWave(int waveNumber);

private:
    std::vector<ZombieType> GetZombieTypes(int waveNumber);
    void ShuffleZombiesList(std::vector<ZombieType>& list);

    std::vector<ZombieTypeParams> _mathParams;
    int _zombieCountIncrease = 0;
    ZombieType _spawnOnly = ZombieType::None;
};

#pragma once

#include "Engine/Core/Json.h"
#include "GameAssets/Design/DesignData.h"
#include "GameAssets/Scripts/Management/ZombieTypeParams.h"

#include <vector>

class ZombieMath;
class ZombieSpawner;

// The wave composer's entries and the spawner's first-wave pauses, from waves.json.
class WaveDesign {
public:
    // Entries in file order; an entry with an unknown kind is left out.
    static std::vector<ZombieTypeParams> ReadEntries(const engine::Json& waves);
    static void Apply(const DesignData& data, ZombieMath& math, ZombieSpawner& spawner);
};

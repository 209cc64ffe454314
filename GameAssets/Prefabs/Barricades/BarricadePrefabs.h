#pragma once

#include "Engine/Core/Template.h"
#include "GameAssets/Barricades/Common/Scripts/BarricadeManager.h"
#include "GameAssets/Prefabs/PrefabContext.h"

#include <string>
#include <vector>

// The barricade parts with their art looks and barricades.json values: the sandbag fence of the player
// barricades, and the parts chosen by id for the secondary barricades (spike fence "fence_spikes", mine
// "trap_mine").
class BarricadePrefabs {
public:
    static engine::Template Sandbags(const PrefabContext& ctx);
    static engine::Template Spikes(const PrefabContext& ctx, const std::string& id,
                                   const engine::Json& record);
    static engine::Template Mine(const PrefabContext& ctx, const std::string& id, const engine::Json& record);
    // barricades.json "parts" in file order, by "kind" ("Spikes", "Mine"); unknown kinds are left out.
    static std::vector<BarricadePartPrefab> Parts(const PrefabContext& ctx);
};

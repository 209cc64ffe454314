#pragma once

#include "Engine/Core/Template.h"
#include "GameAssets/Prefabs/PrefabContext.h"
#include "GameAssets/Rewards/Common/Scripts/RewardType.h"
#include "GameAssets/Scripts/Management/RewardPrefabHardnessPair.h"

#include <optional>
#include <string>
#include <vector>

// Pick-up templates, one per reward kind, with the art's spinning models (hidden until the flight starts),
// and the reward manager's drop table from rewards.json.
class RewardPrefabs {
public:
    // "Money" .. "ScoreBoost" as in RewardType.
    static std::optional<RewardType> TypeFromName(const std::string& name);
    static const std::vector<RewardType>& DroppableTypes();
    // `value` from rewards.json "values".
    static engine::Template Build(const PrefabContext& ctx, RewardType type);
    // rewards.json "table" in file order (entries of unknown kinds are left out).
    static std::vector<RewardPrefabHardnessPair> BuildTable(const PrefabContext& ctx);
};

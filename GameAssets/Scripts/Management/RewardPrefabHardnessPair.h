#pragma once

#include "Engine/Core/Template.h"
#include "GameAssets/Rewards/Common/Scripts/RewardType.h"

// One droppable pick-up. A template is a factory, so the kind its pick-up reports is recorded with it.
struct RewardPrefabHardnessPair {
    int Hardness = 0;
    engine::Template RewardPrefab;
    RewardType PrefabRewardType = RewardType::None;
};

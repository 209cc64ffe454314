#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "GameAssets/Rewards/Common/Scripts/RewardType.h"
#include "GameAssets/Scripts/Management/RewardPrefabHardnessPair.h"
#include "GameAssets/Scripts/Management/ZombieType.h"

#include <vector>

class MovableReward;
class PlayerController;

// Chooses and creates the pick-up each new zombie carries.
class RewardManager : public engine::Component {
public:
    std::vector<RewardPrefabHardnessPair> _rewardPrefabs;
    engine::Ref<PlayerController> _soldier;

    // A new pick-up at the world origin, or nullptr; it belongs to the caller.
    MovableReward* GetReward(ZombieType zombieType);
    MovableReward* CreateRewardByType(RewardType rewardType);

private:
    MovableReward* TryGetRewardByHardness();
    MovableReward* Create(const RewardPrefabHardnessPair& entry);
};

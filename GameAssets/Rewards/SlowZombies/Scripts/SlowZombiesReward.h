#pragma once

#include "GameAssets/Rewards/Common/Scripts/MovableReward.h"

// Slows the live zombies for a while.
class SlowZombiesReward final : public MovableReward {
public:
    RewardType GetRewardType() const override { return RewardType::SlowZombies; }
};

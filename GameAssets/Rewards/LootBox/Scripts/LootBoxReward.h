#pragma once

#include "GameAssets/Rewards/Common/Scripts/MovableReward.h"

// A loot box for the session.
class LootBoxReward final : public MovableReward {
public:
    RewardType GetRewardType() const override { return RewardType::LootBox; }
};

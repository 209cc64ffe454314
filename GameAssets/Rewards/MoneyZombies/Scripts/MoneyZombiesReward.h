#pragma once

#include "GameAssets/Rewards/Common/Scripts/MovableReward.h"

// Every kill drops money for a while.
class MoneyZombiesReward final : public MovableReward {
public:
    RewardType GetRewardType() const override { return RewardType::MoneyZombies; }

protected:
    void OnApplyReward() override;
};

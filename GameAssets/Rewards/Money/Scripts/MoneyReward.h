/*
 * Reports its type and leaves the hand-over of _value to the base class.
 */
#pragma once

#include "GameAssets/Rewards/Common/Scripts/MovableReward.h"

// Money for the session.
class MoneyReward final : public MovableReward {
public:
    RewardType GetRewardType() const override { return RewardType::Money; }
};

/*
 * Supplies only its type; the inherited flight and hand-over do the rest.
 */
#pragma once

#include "GameAssets/Rewards/Common/Scripts/MovableReward.h"

// Hammers for repairs.
class HammerReward final : public MovableReward {
public:
    RewardType GetRewardType() const override { return RewardType::Hammer; }
};

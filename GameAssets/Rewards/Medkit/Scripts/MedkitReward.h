/*
 * Only names its type; the base class passes it with _value to the hero.
 */
#pragma once

#include "GameAssets/Rewards/Common/Scripts/MovableReward.h"

// Heals the hero.
class MedkitReward final : public MovableReward {
public:
    RewardType GetRewardType() const override { return RewardType::Medkit; }
};

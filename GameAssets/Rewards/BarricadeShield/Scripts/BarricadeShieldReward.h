/*
 * Marks the pick-up as a barricade shield and replaces the default hand-over to the hero.
 */
#pragma once

#include "GameAssets/Rewards/Common/Scripts/MovableReward.h"

// A shield for the barricades.
class BarricadeShieldReward final : public MovableReward {
public:
    RewardType GetRewardType() const override { return RewardType::BarricadeShield; }

protected:
    void OnApplyReward() override;
};

#pragma once

#include "GameAssets/Rewards/Common/Scripts/MovableReward.h"

// A timed shield on the hero.
class PlayerShieldReward final : public MovableReward {
public:
    RewardType GetRewardType() const override { return RewardType::PlayerShield; }

protected:
    void OnApplyReward() override;
};

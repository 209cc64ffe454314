/*
 * Names its type and replaces the base class's hand-over to the hero with its own effect.
 */
#pragma once

#include "GameAssets/Rewards/Common/Scripts/MovableReward.h"

// Double score for a while.
class ScoreBoostReward final : public MovableReward {
public:
    RewardType GetRewardType() const override { return RewardType::ScoreBoost; }

protected:
    void OnApplyReward() override;
};

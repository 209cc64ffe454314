#pragma once

#include "GameAssets/Barricades/Common/Scripts/BarricadePartType.h"
#include "GameAssets/Rewards/Common/Scripts/RewardType.h"

#include <optional>
#include <string>

namespace engine {
class GameObject;
}

// A part mounted on a barricade: a fence or a trap.
class IBarricadePart {
public:
    virtual ~IBarricadePart() = default;

    // The identifier the profile and the goods shop use; absent for parts never chosen by it.
    virtual const std::optional<std::string>& ID() const = 0;
    virtual engine::GameObject& PartObject() const = 0;
    virtual BarricadePartType PartType() const = 0;
    virtual void Setup(int lineIndex) = 0;
    virtual void ProcessReward(RewardType rewardType) = 0;
    virtual void Reset() = 0;
    virtual bool IsBroken() const = 0;
};

#pragma once

#include "Engine/Core/Component.h"
#include "GameAssets/Rewards/Common/Scripts/RewardType.h"

#include <optional>
#include <string>

// Stand-in until the barricades exist: remembers the mounted fence and trap and whether a lane barricade
// is broken.
class BarricadeManager : public engine::Component {
public:
    static constexpr const char* TAG = "barricade_manager";

    std::optional<std::string> FenceID;
    std::optional<std::string> TrapID;
    bool Broken = false;

    void SetupPlayerBarricades() {}
    void SetupSecondaryBarricades(const std::optional<std::string>& fenceID,
                                  const std::optional<std::string>& trapID) {
        FenceID = fenceID;
        TrapID = trapID;
    }
    bool HasBrokenBarricades() const { return Broken; }
    void ResetSecondaryBarricades() { Broken = false; }
    void ProcessReward(RewardType /*rewardType*/) {}
};

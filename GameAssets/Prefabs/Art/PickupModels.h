#pragma once

#include "Engine/Core/GameObject.h"
#include "GameAssets/Prefabs/Art/ArtData.h"

#include <string>
#include <vector>

namespace art {

// Pick-up looks from the "pickups" records, each under a spinning holder, and the small reward signs that
// float above zombies carrying a reward.
class PickupModels {
public:
    // "money", "medkit", "hammer", "lootbox", "shield", "slow", "goldzombie", "scoreboost".
    static const std::vector<std::string>& PickupLooks();
    // The look of a reward type number (1 money .. 9 score boost, 6 barricade shield as "shield").
    static std::string LookOfRewardType(int rewardType);
    // Root named `look` with a Spinner; the model sits below it.
    static engine::GameObject& Build(engine::World& world, const ArtData& art, const std::string& look,
                                     engine::GameObject* parent);
    // `sign` "money", "health" or "hammer"; a small spinning icon at the sign height above the parent.
    static engine::GameObject& BuildRewardSign(engine::World& world, const ArtData& art,
                                               const std::string& sign, engine::GameObject* parent);
};

}  // namespace art

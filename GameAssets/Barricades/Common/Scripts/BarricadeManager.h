#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Template.h"
#include "GameAssets/Barricades/Common/Scripts/BarricadePartType.h"
#include "GameAssets/Rewards/Common/Scripts/RewardType.h"

#include <optional>
#include <string>
#include <vector>

class Barricade;
class IBarricadePart;

// A part template, with the identifier its part carries (a template is a factory).
struct BarricadePartPrefab {
    engine::Template Prefab;
    std::optional<std::string> PartID;
};

// Builds the hero's and the lanes' barricades and answers for them as a group.
class BarricadeManager : public engine::Component {
public:
    static constexpr const char* TAG = "barricade_manager";

    std::vector<BarricadePartPrefab> _partsPrefabs;
    std::vector<engine::Ref<Barricade>> _secondaryBarricades;
    std::vector<engine::Ref<Barricade>> _playerBarricades;
    engine::Template _playerBarricadePrefab;

    void SetupPlayerBarricades();
    void SetupSecondaryBarricades(const std::optional<std::string>& fenceID,
                                  const std::optional<std::string>& trapID);
    void SetupBarricadePartByID(const std::optional<std::string>& id, Barricade& barricade);
    void ResetSecondaryBarricades();
    bool HasBrokenBarricades() const;
    // The parts of one type on the hero's barricades, then on the lanes'.
    void CollectParts(BarricadePartType type, std::vector<IBarricadePart*>& out) const;
    void ProcessReward(RewardType rewardType);
};

#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "GameAssets/Barricades/Common/Scripts/IBarricadePart.h"
#include "GameAssets/Barricades/Common/Scripts/PartPositionPair.h"

#include <map>
#include <vector>

// A barricade in a lane: holds at most one fence and one trap, and owns them.
class Barricade : public engine::Component {
public:
    int _lineIndex = 0;
    std::vector<PartPositionPair> _positions;

    void SetBarricadePart(IBarricadePart* part);
    bool HasBarricadePart() const;
    bool HasBrokenPart() const;
    void SetupParts();
    void ResetParts();
    void ProcessReward(RewardType rewardType);
    IBarricadePart* GetPart(BarricadePartType type) const;

private:
    std::vector<IBarricadePart*> Parts() const;

    std::map<BarricadePartType, engine::Ref<IBarricadePart>> _barricadeParts;
};

#pragma once

#include "GameAssets/Prefabs/PrefabContext.h"

#include <vector>

namespace engine {
class GameObject;
}
class Barricade;
class BarricadeManager;
class LineController;

// Places the barricades on the lanes and fills the manager: a player barricade with a fence mount just ahead
// of each lane's near end ("sandbags" z), a secondary barricade further out with a fence and a trap mount
// ("secondary"), the sandbag template and the parts chosen by id (barricades.json). The manager's object is
// tagged "barricade_manager". Parts are mounted later by the manager's SetupPlayerBarricades and
// SetupSecondaryBarricades.
class BarricadeLayout {
public:
    struct Placed {
        std::vector<Barricade*> Player;
        std::vector<Barricade*> Secondary;
    };
    static Placed Build(const PrefabContext& ctx, const LineController& lines, BarricadeManager& manager);
};

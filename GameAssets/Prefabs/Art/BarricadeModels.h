#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"
#include "GameAssets/Prefabs/Art/ArtData.h"

#include <array>
#include <string>

namespace art {

// A fence with its four damage looks as children "barricade_100", "barricade_75", "barricade_50" and
// "barricade_25"; the game shows exactly one of them.
struct DamageLooks {
    engine::Ref<engine::GameObject> Root;
    std::array<engine::Ref<engine::GameObject>, 4> Looks;  // 100, 75, 50, 25

    static constexpr std::array<const char*, 4> NAMES{"barricade_100", "barricade_75", "barricade_50",
                                                      "barricade_25"};
    // Shows only look `index` (0..3); any other index hides all.
    void Show(int index) const;
};

// Barricade looks from the "barricades" records: sandbag fence, spike fence, mine and the mounts of the
// secondary barricades. Fences span x (the lane's width) and face -z.
class BarricadeModels {
public:
    static DamageLooks BuildSandbags(engine::World& world, const ArtData& art, engine::GameObject* parent);
    static DamageLooks BuildSpikes(engine::World& world, const ArtData& art, engine::GameObject* parent);
    // Root "mine" with the visible mine below it as "mine_gfx".
    static engine::GameObject& BuildMine(engine::World& world, const ArtData& art,
                                         engine::GameObject* parent);
    // `kind` "fence" or "trap".
    static engine::GameObject& BuildMount(engine::World& world, const ArtData& art, const std::string& kind,
                                          engine::GameObject* parent);
};

}  // namespace art

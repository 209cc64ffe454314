#pragma once

#include "Engine/Core/GameObject.h"
#include "GameAssets/Prefabs/Art/ArtData.h"

namespace art {

// The city street at dusk from the "street" record: ground, a road of three lanes with markings along +z,
// sidewalks and curbs, rows of buildings with lit windows on both sides, street lights and props.
// Everything is built under one root named "street"; the lanes stay clear of props.
class StreetBuilder {
public:
    static engine::GameObject& Build(engine::World& world, const ArtData& art,
                                     engine::GameObject* parent = nullptr);
    // One prop of the "propModels" records ("car", "barrel", "barrel_fire", "cone", "trash_bin", "fence",
    // "jersey", "wreck"); `paint` colours parts whose colour is "paint".
    static engine::GameObject& BuildProp(engine::World& world, const ArtData& art, const std::string& kind,
                                         engine::GameObject* parent, const engine::Vec4& paint);
};

}  // namespace art

#pragma once

#include "GameAssets/Prefabs/Art/ArtData.h"
#include "GameAssets/Prefabs/Art/ModelBuilder.h"

#include <string>
#include <vector>

namespace art {

// Guns and the grenade from the "weapons" records. The grip is at the origin, the barrel points along +z and
// the joint "muzzle" marks where shots and flashes start. Left-hand twins are mirrored along x.
class WeaponModels {
public:
    static const std::vector<std::string>& WeaponLooks();  // "pistol", "automat", "shotgun", "rpg", "grenade"
    // The look of a weapon type number (1 pistol .. 4 rocket launcher); "pistol" for anything else.
    static std::string LookOfWeaponType(int weaponType);

    static ModelDescription Describe(const ArtData& art, const std::string& look, bool leftHand = false);
    static BuiltModel Build(engine::World& world, const ArtData& art, const std::string& look,
                            engine::GameObject* parent, bool leftHand = false);
};

}  // namespace art

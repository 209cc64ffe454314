#pragma once

#include "GameAssets/Prefabs/Art/ArtData.h"

#include <string>

namespace engine {
class GameObject;
class World;
}  // namespace engine
class HealthBar3D;

// A 3D bar of the art ("health" or "rage") driven by a HealthBar3D: the bar's texture offset follows the
// fraction through "_MainTex_ST", with the tiling the bar's two-colour texture needs.
class HeroBar {
public:
    static HealthBar3D& Build(engine::World& world, const art::ArtData& art, const std::string& kind,
                              engine::GameObject& parent, const std::string& name);
};

#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"
#include "GameAssets/Prefabs/Art/ArtData.h"

#include <string>

namespace art {

// A bar in the 3D scene (health, rage) from the "bars" records: a dark frame and a fill quad whose texture
// is the fill colour on its left half and the empty colour on its right half, shown at tiling (0.5, 1);
// scrolling the "_MainTex_ST" offset moves the edge.
struct BarLook {
    engine::Ref<engine::GameObject> Root;
    engine::Ref<engine::GameObject> Fill;
    engine::Vec4 FillColor{0.89f, 0.23f, 0.23f, 1.f};
    engine::Vec4 EmptyColor{0.23f, 0.07f, 0.07f, 1.f};
    float MeshOffset = 0.5f;   // texture offset at fraction 0
    float OffsetKoef = -0.5f;  // texture offset per unit of fraction

    // The "_MainTex_ST" value that shows `fraction` (clamped to 0..1) filled.
    engine::Vec4 TextureST(float fraction) const;
};

class BarModel {
public:
    // `kind` "health" or "rage".
    static BarLook Build(engine::World& world, const ArtData& art, const std::string& kind,
                         engine::GameObject* parent, const std::string& name = "bar");
};

}  // namespace art

#pragma once

#include "GameAssets/Prefabs/Art/ArtData.h"

namespace art {

// Sky, sun, ambient light and fog of the street at dusk, from the "lighting" record.
struct DuskLighting {
    engine::Vec3 SkyTop{0.1f, 0.11f, 0.24f};
    engine::Vec3 SkyHorizon{0.88f, 0.48f, 0.31f};
    engine::Vec3 SkyBottom{0.23f, 0.15f, 0.21f};
    engine::Vec3 SunDirection{0.35f, -0.5f, 0.8f};  // the way the light travels
    engine::Vec3 SunColor{1.f, 0.7f, 0.48f};
    float SunIntensity = 1.05f;
    engine::Vec3 Ambient{0.35f, 0.37f, 0.53f};
    float AmbientIntensity = 0.75f;
    engine::Vec3 FogColor{0.48f, 0.32f, 0.38f};
    float FogStart = 28.f;
    float FogEnd = 95.f;
    float FogDensity = 0.015f;

    static DuskLighting Read(const ArtData& art);
};

}  // namespace art

#pragma once

#include "GameAssets/Prefabs/Art/ArtData.h"

#include <string>
#include <vector>

namespace art {

enum class EmitShape { Sphere, Cone, Ring, Box };

// One particle layer of an effect, as designer values.
struct EffectLayerLook {
    std::string Name;
    float Duration = 1.f;
    bool Looping = false;
    int Burst = 0;
    float Rate = 0.f;
    float LifetimeMin = 0.5f, LifetimeMax = 1.f;
    float SpeedMin = 1.f, SpeedMax = 2.f;
    float StartSize = 0.3f, EndSize = 0.1f;
    engine::Vec4 StartColor{1.f};
    engine::Vec4 EndColor{1.f, 1.f, 1.f, 0.f};
    float Gravity = 0.f;  // downward acceleration; negative rises
    EmitShape Shape = EmitShape::Sphere;
    float Radius = 0.f;
    float ConeAngle = 25.f;
    bool Emissive = false;  // adds light instead of covering
};

// A flat dark mark left on the ground, fading after a delay.
struct DecalLook {
    float Size = 0.f;  // 0: none
    engine::Vec4 Color{0.07f, 0.06f, 0.05f, 0.85f};
    float Delay = 4.f;
    float Fade = 3.f;
};

struct EffectLook {
    std::string Name;
    std::vector<EffectLayerLook> Layers;
    DecalLook Decal;
};

// Effect templates from the "effects" records: "muzzle_flash", "hit_sparks", "blood_zombie", "blood_hero",
// "explosion" (fire, smoke, debris and a scorch decal), "poison_cloud", "heal_sparkles", "reward_sparkles",
// "rage_aura", "barricade_break", "barricade_restore".
class EffectLooks {
public:
    static std::vector<std::string> Names(const ArtData& art);
    // Unknown names give one small white puff, so a missing record still shows something.
    static EffectLook Get(const ArtData& art, const std::string& name);
};

}  // namespace art

#pragma once

#include "GameAssets/Prefabs/Art/ArtData.h"

namespace art {

// How the floating damage numbers look and move, from the "damageText" record.
struct DamageTextLook {
    engine::Vec4 Normal{1.f, 1.f, 1.f, 1.f};
    engine::Vec4 Critical{1.f, 0.19f, 0.19f, 1.f};
    float Size = 0.5f;
    float CriticalSize = 0.7f;
    float MissSize = 0.4f;
    float Rise = 1.4f;  // units climbed over its life
    float Time = 0.8f;  // seconds shown

    static DamageTextLook Read(const ArtData& art);
};

}  // namespace art

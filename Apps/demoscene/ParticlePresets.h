#pragma once

#include "Engine/Render/ParticleSettings.h"

namespace demo {

// Starting points for the demonstration scene's effects.
class ParticlePresets {
public:
    static engine::ParticleSettings Spray(const engine::Vec4& color, float rate = 60.f);
    static engine::ParticleSettings Puff(const engine::Vec4& color, int count = 12);
    static engine::ParticleSettings Sparks(const engine::Vec4& color, int count = 30);
};

}  // namespace demo

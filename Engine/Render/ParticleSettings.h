#pragma once

#include "Engine/Core/MathUtil.h"

#include <cstdint>

namespace engine {

// Premultiplied drawing: Alpha blends over the scene, Additive adds light (sparks, glows).
enum class ParticleBlend { Alpha, Additive };

// The designer values of a particle effect.
struct ParticleSettings {
    float Duration = 1.f;  // seconds of one emission cycle
    bool Looping = false;
    bool PlayOnAwake = false;
    bool LocalSpace = false;  // particles move with the object instead of staying where they were emitted

    int BurstCount = 0;        // emitted at the start of each cycle
    float EmissionRate = 0.f;  // per second, during the cycle
    int MaxParticles = 500;

    float LifetimeMin = 1.f;
    float LifetimeMax = 1.f;
    float StartSpeedMin = 1.f;
    float StartSpeedMax = 2.f;
    float SpreadAngle = 25.f;  // degrees off the object's forward (+z); 180 sends them every way
    float EmitRadius = 0.f;    // emitted from a ball of this radius around the object
    Vec3 Gravity{0.f};         // acceleration, world units per second squared
    float Drag = 0.f;          // fraction of the speed lost per second

    float StartSize = 0.3f;  // world units across
    float EndSize = 0.1f;
    Vec4 StartColor{1.f};
    Vec4 EndColor{1.f, 1.f, 1.f, 0.f};
    ParticleBlend Blend = ParticleBlend::Alpha;
    std::uint32_t Seed = 1u;
};

}  // namespace engine

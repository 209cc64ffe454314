/*
 * Fills in the settings for three particle effects: a looping stream, a slow swelling cloud and a
 * fast shower of additive sparks. A function sets just the fields that shape its effect, so the
 * others keep the defaults of ParticleSettings. The result is returned by value, and a caller can
 * adjust it without changing the preset.
 */
#include "Apps/demoscene/ParticlePresets.h"

namespace demo {

using engine::ParticleBlend;
using engine::ParticleSettings;
using engine::Vec3;
using engine::Vec4;

ParticleSettings ParticlePresets::Spray(const Vec4& color, float rate) {
    ParticleSettings s;
    s.Duration = 1.f;
    s.Looping = true;
    s.EmissionRate = rate;
    s.LifetimeMin = 0.8f;
    s.LifetimeMax = 1.2f;
    s.StartSpeedMin = 4.f;
    s.StartSpeedMax = 6.f;
    s.SpreadAngle = 12.f;
    // Even straight up at 6, a particle peaks after about 0.61 s (6 / 9.81), inside the shortest
    // lifetime of 0.8 s, so the stream visibly falls.
    s.Gravity = Vec3(0.f, -9.81f, 0.f);
    s.StartSize = 0.18f;
    s.EndSize = 0.3f;
    s.StartColor = color;
    s.EndColor = Vec4(Vec3(color), 0.f);
    return s;
}

ParticleSettings ParticlePresets::Puff(const Vec4& color, int count) {
    ParticleSettings s;
    s.Duration = 0.3f;
    s.BurstCount = count;
    s.LifetimeMin = 1.f;
    s.LifetimeMax = 1.6f;
    s.StartSpeedMin = 0.4f;
    s.StartSpeedMax = 1.2f;
    s.SpreadAngle = 180.f;
    s.EmitRadius = 0.3f;
    // Positive Y, opposite to the other two presets, makes the cloud rise.
    s.Gravity = Vec3(0.f, 0.6f, 0.f);
    s.Drag = 1.f;
    s.StartSize = 0.6f;
    s.EndSize = 1.6f;
    s.StartColor = color;
    s.EndColor = Vec4(Vec3(color), 0.f);
    return s;
}

ParticleSettings ParticlePresets::Sparks(const Vec4& color, int count) {
    ParticleSettings s;
    s.Duration = 0.2f;
    s.BurstCount = count;
    s.LifetimeMin = 0.25f;
    s.LifetimeMax = 0.6f;
    s.StartSpeedMin = 5.f;
    s.StartSpeedMax = 10.f;
    s.SpreadAngle = 60.f;
    s.Gravity = Vec3(0.f, -12.f, 0.f);
    s.StartSize = 0.12f;
    s.EndSize = 0.04f;
    s.StartColor = color;
    s.EndColor = Vec4(Vec3(color), 0.f);
    s.Blend = ParticleBlend::Additive;
    return s;
}

}  // namespace demo

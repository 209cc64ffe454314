/*
 * Emits, moves and retires the particles of one effect. The frame update feeds scaled time to the
 * simulation, which ages and moves the live particles, drops the expired ones and then emits new
 * ones. Starting the effect and looping it send their bursts through that same emission step. One
 * generator state supplies the random draws, so the order of the calls decides the result.
 */
#include "Engine/Render/ParticleSystem.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TimeState.h"
#include "Engine/Core/World.h"
#include "Engine/Render/RenderRegistry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

void ParticleSystem::Play() {
    ++_playCount;
    // The play count gives each replay another sequence. The forced low bit matters because
    // xorshift would stay at zero forever.
    _rng = (_settings.Seed ^ (_playCount * 0x9E3779B9u)) | 1u;
    _emitting = true;
    _cycleTime = 0.f;
    _emitCarry = 0.f;
    Emit(_settings.BurstCount);
}

void ParticleSystem::Stop(bool clear) {
    _emitting = false;
    if (clear) _particles.clear();
}

Vec3 ParticleSystem::WorldPosition(const Particle& p) const {
    if (!_settings.LocalSpace) return p.position;
    const Transform& t = transform();
    // The object's scale is not applied, only its rotation and position.
    return t.Position() + t.Rotation() * p.position;
}

float ParticleSystem::SizeOf(const Particle& p) const {
    return math::Lerp(_settings.StartSize, _settings.EndSize, math::Clamp01(p.age / p.lifetime));
}

Vec4 ParticleSystem::ColorOf(const Particle& p) const {
    return glm::mix(_settings.StartColor, _settings.EndColor, math::Clamp01(p.age / p.lifetime));
}

void ParticleSystem::Simulate(float deltaTime) {
    if (deltaTime <= 0.f) return;
    // Clamped so that a long step stops a particle instead of reversing it: drag 2 over 0.1 s
    // keeps 0.8 of the speed, over 1 s none.
    const float drag = std::clamp(1.f - _settings.Drag * deltaTime, 0.f, 1.f);
    for (Particle& p : _particles) {
        p.age += deltaTime;
        p.velocity = (p.velocity + _settings.Gravity * deltaTime) * drag;
        p.position += p.velocity * deltaTime;
    }
    // Dropped before emission, so new particles stay at age 0 until the next step.
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!_emitting) return;

    _cycleTime += deltaTime;
    const float duration = std::max(0.001f, _settings.Duration);
    // Only the part of the step inside the cycle emits: 0.3 s from 0.9 in a 1 s cycle counts as
    // 0.1 s.
    const float emitTime = deltaTime - std::max(0.f, _cycleTime - duration);
    _emitCarry += _settings.EmissionRate * std::max(0.f, emitTime);
    // The fraction waits for later steps: at 0.16 per step the seventh reaches 1.12, emits one and
    // keeps 0.12.
    const int count = static_cast<int>(_emitCarry);
    _emitCarry -= static_cast<float>(count);
    Emit(count);
    if (_cycleTime < duration) return;
    if (_settings.Looping) {
        _cycleTime = std::fmod(_cycleTime, duration);
        Emit(_settings.BurstCount);
    } else {
        _emitting = false;
    }
}

void ParticleSystem::Emit(int count) {
    const Transform& t = transform();
    const Quat rotation = _settings.LocalSpace ? math::Identity() : t.Rotation();
    const Vec3 origin = _settings.LocalSpace ? Vec3(0.f) : t.Position();
    const float cosSpread = std::cos(glm::radians(std::clamp(_settings.SpreadAngle, 0.f, 180.f)));
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < _settings.MaxParticles; ++i) {
        // Uniform over the spherical cap around forward.
        const float cosTheta = RandomRange(cosSpread, 1.f);
        const float sinTheta = std::sqrt(std::max(0.f, 1.f - cosTheta * cosTheta));
        const float phi = Random01() * 2.f * std::numbers::pi_v<float>;
        const Vec3 direction(sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta);
        Vec3 offset(0.f);
        if (_settings.EmitRadius > 0.f) {
            const Vec3 r(RandomRange(-1.f, 1.f), RandomRange(-1.f, 1.f), RandomRange(-1.f, 1.f));
            // Points of the cube beyond length 1 are pulled onto the ball's surface.
            offset = r * (_settings.EmitRadius / std::max(1.f, glm::length(r)));
        }
        Particle p;
        p.position = origin + rotation * offset;
        p.velocity = rotation * direction * RandomRange(_settings.StartSpeedMin, _settings.StartSpeedMax);
        // Above zero, since size and colour divide by it.
        p.lifetime = std::max(0.001f, RandomRange(_settings.LifetimeMin, _settings.LifetimeMax));
        _particles.push_back(p);
    }
}

float ParticleSystem::Random01() {
    // xorshift32
    _rng ^= _rng << 13;
    _rng ^= _rng >> 17;
    _rng ^= _rng << 5;
    // 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(_rng >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::OnEnable() {
    GetWorld().Service<RenderRegistry>().Add(*this);
    if (_settings.PlayOnAwake && !_autoPlayed) {
        _autoPlayed = true;
        Play();
    }
}

void ParticleSystem::OnDisable() {
    GetWorld().Service<RenderRegistry>().Remove(*this);
}

void ParticleSystem::Update() {
    Simulate(Time().DeltaTime());
}

}  // namespace engine

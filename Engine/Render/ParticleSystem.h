#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Render/ParticleSettings.h"

#include <cstdint>
#include <vector>

namespace engine {

struct Particle {
    Vec3 position;  // world space, or the object's space with LocalSpace
    Vec3 velocity;
    float age = 0.f;
    float lifetime = 1.f;
};

// A particle effect simulated in scaled game time (frozen at time scale 0), drawn as camera-facing quads.
// Deterministic: the same settings and calls give the same particles.
class ParticleSystem : public Component {
public:
    ParticleSystem() = default;
    explicit ParticleSystem(const ParticleSettings& settings) : _settings(settings) {}

    const ParticleSettings& Settings() const { return _settings; }
    ParticleSettings& Settings() { return _settings; }

    // Starts a new emission cycle (with its burst) at once; particles already alive live on.
    void Play();
    // Ends emission; alive particles fade out unless `clear`.
    void Stop(bool clear = false);
    void Clear() { _particles.clear(); }
    // Emitting, or particles still alive.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    bool IsEmitting() const { return _emitting; }

    const std::vector<Particle>& Particles() const { return _particles; }
    std::size_t ParticleCount() const { return _particles.size(); }
    Vec3 WorldPosition(const Particle& p) const;
    float SizeOf(const Particle& p) const;
    Vec4 ColorOf(const Particle& p) const;

    // Advances the effect; the frame update calls it with the scaled frame time.
    void Simulate(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Emit(int count);
    float Random01();
    float RandomRange(float a, float b) { return a + (b - a) * Random01(); }

    ParticleSettings _settings;
    std::vector<Particle> _particles;
    bool _emitting = false;
    bool _autoPlayed = false;
    float _cycleTime = 0.f;
    float _emitCarry = 0.f;
    std::uint32_t _playCount = 0;
    std::uint32_t _rng = 1u;
};

}  // namespace engine

#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

#include <memory>

namespace engine {
class AudioClip;
class Image;
}  // namespace engine

class ControlButtonUI;
class PlayerHealthBar;

// A red glow at the screen's edges while playing: a pulse whose strength follows each loss of health, and
// a heartbeat (glow and sound) while health is low. It only reads the hero's health.
class HurtVignette : public engine::Component {
public:
    struct SceneRefs {
        engine::Image* Edge = nullptr;
        ControlButtonUI* Hud = nullptr;
        std::shared_ptr<const engine::AudioClip> Heartbeat;
    };
    void SetSceneRefs(const SceneRefs& refs);

    static constexpr float LOW_HEALTH = 0.3f;
    static constexpr float BEAT_INTERVAL = 0.85f;

    // Strength of the pulse after losing `lost` of `maximum` health: at least a visible flash, full at a
    // third of the bar.
    static float PulseFor(float lost, float maximum);
    float Strength() const { return _shown; }

    void Update() override;

private:
    PlayerHealthBar* Health();

    engine::Ref<engine::Image> _edge;
    engine::Ref<ControlButtonUI> _hud;
    engine::Ref<PlayerHealthBar> _health;
    std::shared_ptr<const engine::AudioClip> _heartbeat;
    float _lastHealth = -1.f;
    float _pulse = 0.f;
    float _beatClock = 0.f;
    float _shown = 0.f;
};

#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/MathUtil.h"
#include "Engine/Core/Object.h"

#include <memory>

namespace engine {
class AudioClip;
class Image;
}  // namespace engine

class ControlButtonUI;
class PlayerController;

// The moment the hero falls: the game slows down for a breath and speeds up again, the camera eases in on
// the hero and the screen darkens, before the game's own wait after death ends the session. The slow
// motion is only applied while nobody else has changed the time scale (the pause menu, game over).
class DeathMoment : public engine::Component {
public:
    struct SceneRefs {
        engine::Image* Shade = nullptr;
        ControlButtonUI* Hud = nullptr;
        std::shared_ptr<const engine::AudioClip> Sound;
    };
    void SetSceneRefs(const SceneRefs& refs);

    static constexpr float SLOW_SCALE = 0.3f;
    static constexpr float SLOW_TIME = 0.9f;     // real seconds at SLOW_SCALE
    static constexpr float RECOVER_TIME = 0.7f;  // real seconds back to normal speed
    static constexpr float EASE_TIME = 1.8f;     // real seconds of the camera's move
    static constexpr float EASE_SHARE = 0.4f;    // how much of the way to the hero the camera goes

    // Time scale `t` real seconds after the death.
    static float TimeScaleAt(float t);
    bool Running() const { return _running; }

    void LateUpdate() override;

private:
    PlayerController* Hero();
    void Begin();
    void End();

    engine::Ref<engine::Image> _shade;
    engine::Ref<ControlButtonUI> _hud;
    std::shared_ptr<const engine::AudioClip> _sound;
    engine::Ref<PlayerController> _hero;
    bool _wasDead = false;
    bool _running = false;
    bool _ownsTimeScale = false;
    float _setScale = 1.f;
    float _age = 0.f;
    engine::Vec3 _cameraStart{0.f};
    engine::Vec3 _cameraSet{0.f};
    bool _movesCamera = false;
};

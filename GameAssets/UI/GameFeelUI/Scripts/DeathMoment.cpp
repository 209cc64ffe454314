/*
 * Plays a short slow motion, camera move and darkening when the hero goes from alive to dead.
 * LateUpdate spots that change, calls Begin once and then drives all three effects from one age
 * counted in real seconds. The time scale and the camera are shared with other code, so each is
 * given up as soon as its value differs from the one last written here. End runs when the hero is
 * alive again or gone.
 */
#include "GameAssets/UI/GameFeelUI/Scripts/DeathMoment.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TimeState.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Image.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerController.h"
#include "GameAssets/Scripts/Management/GameSFXManager.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/ControlButtonUI.h"

#include <algorithm>

namespace {
// Smoothstep: clamps to 0..1 and starts and ends with zero slope, so callers may pass an age
// beyond the end of the ease.
float Smooth(float x) {
    x = std::clamp(x, 0.f, 1.f);
    return x * x * (3.f - 2.f * x);
}
}  // namespace

void DeathMoment::SetSceneRefs(const SceneRefs& refs) {
    _shade = refs.Shade;
    _sound = refs.Sound;
    _hud = refs.Hud;
    if (refs.Shade != nullptr) refs.Shade->gameObject().SetActive(false);
}

float DeathMoment::TimeScaleAt(float t) {
    if (t < SLOW_TIME) return SLOW_SCALE;
    // Halfway through the recovery, at 1.25 s, Smooth gives 0.5 and the scale is 0.3 + 0.7 * 0.5 =
    // 0.65.
    if (t < SLOW_TIME + RECOVER_TIME)
        return SLOW_SCALE + (1.f - SLOW_SCALE) * Smooth((t - SLOW_TIME) / RECOVER_TIME);
    return 1.f;
}

PlayerController* DeathMoment::Hero() {
    // Looked up again whenever the reference is empty, so a hero created later is still found.
    if (!_hero) {
        if (engine::GameObject* hero = GetWorld().FindWithTag("Player"))
            _hero = hero->GetComponent<PlayerController>();
    }
    return _hero.Get();
}

void DeathMoment::Begin() {
    _running = true;
    _age = 0.f;
    engine::TimeState& time = GetWorld().Time();
    // Takes the time scale over from normal speed alone; if something else has already changed it,
    // the moment runs without slow motion.
    _ownsTimeScale = time.TimeScale() == 1.f;
    if (_ownsTimeScale) {
        _setScale = SLOW_SCALE;
        time.SetTimeScale(_setScale);
    }
    _movesCamera = false;
    if (engine::Camera* camera = engine::Camera::Main(GetWorld())) {
        _cameraStart = _cameraSet = camera->transform().Position();
        _movesCamera = true;
    }
    if (_sound)
        GameSFXManager::Instance(GetWorld()).Play2DSound(std::const_pointer_cast<engine::AudioClip>(_sound));
    if (engine::Image* shade = _shade.Get()) {
        shade->Color.a = 0.f;
        shade->gameObject().SetActive(true);
    }
}

void DeathMoment::End() {
    _running = false;
    // Restores normal speed only if the scale is still the one set here, so a pause begun
    // meanwhile is not undone.
    if (_ownsTimeScale && GetWorld().Time().TimeScale() == _setScale && _setScale != 1.f)
        GetWorld().Time().SetTimeScale(1.f);
    _ownsTimeScale = false;
    if (engine::Image* shade = _shade.Get()) shade->gameObject().SetActive(false);
}

void DeathMoment::LateUpdate() {
    PlayerController* hero = Hero();
    const bool dead = hero != nullptr && hero->IsDead();
    if (dead && !_wasDead) Begin();
    _wasDead = dead;
    if (!_running) return;
    if (!dead) {
        End();
        return;
    }
    engine::TimeState& time = GetWorld().Time();
    // A paused or finished game keeps its time scale; the moment holds still meanwhile.
    if (_ownsTimeScale && time.TimeScale() != _setScale) _ownsTimeScale = false;
    // Real time, because scaled time would stretch the effect by its own slow motion; zero while
    // the game is frozen, so the age stands still.
    const float dt = time.TimeScale() > 0.f ? time.UnscaledDeltaTime() : 0.f;
    _age += dt;
    if (_ownsTimeScale) {
        _setScale = TimeScaleAt(_age);
        time.SetTimeScale(_setScale);
        // Back at full speed the scale is released, and later changes by others are left alone.
        if (_setScale >= 1.f) _ownsTimeScale = false;
    }
    if (_movesCamera) {
        engine::Camera* camera = engine::Camera::Main(GetWorld());
        // Someone else placed the camera (a view change or the menu's reset): leave it to them.
        if (camera == nullptr || glm::distance(camera->transform().Position(), _cameraSet) > 1e-3f) {
            _movesCamera = false;
        } else {
            const engine::Vec3 focus = hero->transform().Position() + engine::Vec3(0.f, 1.2f, 0.f);
            // Worked out from the start position, not the current one, so steps do not add up. At
            // 0.9 s the camera is 0.4 * 0.5 = 20% of the way to a point 1.2 above the hero's
            // position; from 1.8 s it stays at 40%.
            _cameraSet = _cameraStart + (focus - _cameraStart) * (EASE_SHARE * Smooth(_age / EASE_TIME));
            camera->transform().SetPosition(_cameraSet);
        }
    }
    if (engine::Image* shade = _shade.Get()) {
        const ControlButtonUI* hud = _hud.Get();
        // The shade hides with the HUD while the moment itself goes on.
        shade->gameObject().SetActive(hud != nullptr && hud->IsActive());
        shade->Color.a = 0.45f * Smooth(_age / EASE_TIME);
    }
}

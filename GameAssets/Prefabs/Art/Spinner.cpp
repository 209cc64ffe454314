/*
 * Adds a small turn each step and sets the height from a stored base plus a sine, so bobbing
 * errors do not add up.
 */
#include "GameAssets/Prefabs/Art/Spinner.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TimeState.h"

#include <cmath>

namespace art {

void Spinner::Start() {
    _baseHeight = transform().LocalPosition().y;
    _started = true;
}

void Spinner::Update() {
    Spin(Time().DeltaTime());
}

void Spinner::Spin(float deltaTime) {
    // Spin may be called directly, so the base height is taken here if Start has not run.
    if (!_started) Start();
    if (!std::isfinite(deltaTime) || deltaTime <= 0.f) return;
    auto& t = transform();
    t.SetLocalRotation(engine::math::AngleAxis(DegreesPerSecond * deltaTime, engine::math::Up) *
                       t.LocalRotation());
    // Wrapping at a full turn keeps the sine precise over long runs.
    _phase = std::fmod(_phase + BobSpeed * deltaTime, 6.2831853f);
    engine::Vec3 position = t.LocalPosition();
    position.y = _baseHeight + BobHeight * std::sin(_phase);
    t.SetLocalPosition(position);
}

}  // namespace art

/*
 * Shakes an object by adding a curve value to its local height every frame that time moves, then
 * puts back the height noted at the start. ShakeCamera does nothing while shaking is disabled.
 */
#include "GameAssets/MainHeroes/Player/Scripts/PlayerCamera/ShakeTransform.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TimeState.h"

namespace {
void SetLocalY(engine::GameObject& object, float y) {
    engine::Vec3 local = object.transform().LocalPosition();
    local.y = y;
    object.transform().SetLocalPosition(local);
}
}  // namespace

void ShakeTransform::ShakeCamera(float _shakeTime) {
    if (_isDisabled) return;
    // Must come before _startY is read, or a shake begun during another would take a displaced
    // height as the resting one.
    StopShake();
    engine::GameObject* shaken = _transform.Get();
    if (shaken == nullptr) return;
    _startY = shaken->transform().LocalPosition().y;
    _shakeStarted = true;
    _shakeRoutine = StartCoroutine(Shake(_shakeTime));
}

void ShakeTransform::DisableShake() {
    StopShake();
    _isDisabled = true;
}

void ShakeTransform::StopShake() {
    // Before the first shake _startY holds no measured height, so nothing may be written back.
    if (!_shakeStarted) return;
    _shakeRoutine.Stop();
    if (engine::GameObject* shaken = _transform.Get()) SetLocalY(*shaken, _startY);
}

engine::Routine ShakeTransform::Shake(float duration) {
    float t = 0.f;
    while (t <= duration) {
        const float dt = Time().DeltaTime();
        engine::GameObject* shaken = _transform.Get();
        if (shaken == nullptr) co_return;
        // Offsets add up, so a frame in which time stands still must add none.
        if (dt != 0.f) {
            // A duration of 0 would divide by zero; the curve's end is used instead.
            const float ratio = duration > 0.f ? t / duration : 1.f;
            SetLocalY(*shaken,
                      shaken->transform().LocalPosition().y + _shakeCurve.Evaluate(ratio) * _shakeKoeff);
            t += dt;
        }
        co_await engine::NextFrame{};
    }
    if (engine::GameObject* shaken = _transform.Get()) SetLocalY(*shaken, _startY);
}

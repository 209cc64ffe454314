/*
 * Moves the camera by coroutine from wherever it stands now to a marker object, turning its
 * position about the world origin and its rotation by quaternion. A phase runs from 0 to 1, then
 * the marker's exact pose is set and the callback runs. Reset jumps to the start pose and turns
 * shaking off; either view change turns it on again.
 */
#include "GameAssets/MainHeroes/Player/Scripts/PlayerCamera/CameraController.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TimeState.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerCamera/ShakeTransform.h"

#include <glm/gtx/vector_angle.hpp>

namespace {
// Spherical interpolation of positions about the world origin: the direction turns, the length is linear.
engine::Vec3 SlerpPosition(const engine::Vec3& a, const engine::Vec3& b, float t) {
    const float lengthA = glm::length(a);
    const float lengthB = glm::length(b);
    // A vector of almost no length has no direction to turn, and dividing by its length would
    // spoil the result, so a straight blend is used.
    if (lengthA < 1e-6f || lengthB < 1e-6f) return engine::math::Lerp(a, b, t);
    const engine::Vec3 dirA = a / lengthA;
    const engine::Vec3 dirB = b / lengthB;
    // Rounding can push the dot product just past 1, where acos returns NaN.
    const float cosAngle = glm::clamp(glm::dot(dirA, dirB), -1.f, 1.f);
    const float angle = std::acos(cosAngle);
    engine::Vec3 direction;
    // For nearly equal directions the sine is close to 0 and can't be divided by.
    if (angle < 1e-5f) {
        direction = dirA;
    } else {
        const float sinAngle = std::sin(angle);
        direction = dirA * (std::sin((1.f - t) * angle) / sinAngle) + dirB * (std::sin(t * angle) / sinAngle);
    }
    // Lengths of 2 and 4 give 3 at t = 0.5, whatever the angle between them.
    return direction * engine::math::Lerp(lengthA, lengthB, t);
}
}  // namespace

void CameraController::Reset() {
    // Stopping a shake writes a height back, so it comes before the pose is set and can't disturb
    // it.
    if (ShakeTransform* shake = _cameraShake.Get()) shake->DisableShake();
    if (engine::GameObject* start = _start.Get())
        transform().SetPositionAndRotation(start->transform().Position(), start->transform().Rotation());
    if (engine::GameObject* views = _inGame3dViewsRoot.Get()) views->SetActive(false);
}

void CameraController::SetInGameView(std::function<void()> onFinish) {
    if (ShakeTransform* shake = _cameraShake.Get()) shake->EnableShake();
    engine::Ref<engine::GameObject> views = _inGame3dViewsRoot;
    StartCoroutine(ChangeView(
        [views, onFinish = std::move(onFinish)] {
            // The 3D views appear only once the camera has arrived; the reference is looked up
            // then, as the object may be gone by that time.
            if (engine::GameObject* root = views.Get()) root->SetActive(true);
            if (onFinish) onFinish();
        },
        _inGamePosition, _moveSpeed));
}

void CameraController::SetRageView(std::function<void()> onFinish) {
    if (ShakeTransform* shake = _cameraShake.Get()) shake->EnableShake();
    StartCoroutine(ChangeView(std::move(onFinish), _inRagePosition, _moveSpeed));
}

void CameraController::ShakeCamera(float shakeTime) {
    if (ShakeTransform* shake = _cameraShake.Get()) shake->ShakeCamera(shakeTime);
}

engine::Routine CameraController::ChangeView(std::function<void()> onFinish,
                                             engine::Ref<engine::GameObject> pos, float /*speed*/) {
    float phase = 0.f;
    const engine::Vec3 startPosition = transform().Position();
    const engine::Quat startRotation = transform().Rotation();
    while (phase < 1.f) {
        engine::GameObject* marker = pos.Get();
        // A marker lost on the way ends the move where the camera stands, without calling
        // onFinish.
        if (marker == nullptr) co_return;
        transform().SetPosition(SlerpPosition(startPosition, marker->transform().Position(), phase));
        transform().SetRotation(engine::math::Slerp(startRotation, marker->transform().Rotation(), phase));
        // A _moveSpeed of 2 makes the move last about half a second.
        phase += Time().DeltaTime() * _moveSpeed;
        co_await engine::NextFrame{};
    }
    // The loop ends without drawing phase 1, so the exact final pose is set here.
    if (engine::GameObject* marker = pos.Get())
        transform().SetPositionAndRotation(marker->transform().Position(), marker->transform().Rotation());
    if (onFinish) onFinish();
}

#pragma once

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace engine {
class GameObject;
}

// Shakes an object up and down along a curve; only its local height changes.
class ShakeTransform : public engine::Component {
public:
    engine::AnimationCurve _shakeCurve;
    float _shakeKoeff = 1.f;
    engine::Ref<engine::GameObject> _transform;

    void ShakeCamera(float _shakeTime);
    void DisableShake();
    void EnableShake() { _isDisabled = false; }
    bool IsDisabled() const { return _isDisabled; }

private:
    engine::Routine Shake(float duration);
    void StopShake();

    float _startY = 0.f;
    bool _shakeStarted = false;
    engine::RoutineHandle _shakeRoutine;
    bool _isDisabled = false;
};

#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

#include <functional>

namespace engine {
class GameObject;
}
class ShakeTransform;

// Moves the camera between the menu, in-game and rage poses, and forwards shakes.
class CameraController : public engine::Component {
public:
    engine::Ref<engine::GameObject> _start;
    engine::Ref<engine::GameObject> _inGamePosition;
    engine::Ref<engine::GameObject> _inRagePosition;
    float _moveSpeed = 1.f;
    engine::Ref<engine::GameObject> _inGame3dViewsRoot;
    engine::Ref<ShakeTransform> _cameraShake;

    void Start() override { Reset(); }
    void Reset();
    void SetInGameView(std::function<void()> onFinish = {});
    void SetRageView(std::function<void()> onFinish = {});
    void ShakeCamera(float shakeTime);

private:
    // Transitions are never cancelled; the one that finishes last decides the pose.
    engine::Routine ChangeView(std::function<void()> onFinish, engine::Ref<engine::GameObject> pos,
                               float speed);
};

#pragma once

#include "Engine/Core/Component.h"

namespace art {

// Turns its object about the vertical axis and bobs it up and down (pick-ups, reward signs).
class Spinner : public engine::Component {
public:
    float DegreesPerSecond = 120.f;
    float BobHeight = 0.12f;
    float BobSpeed = 2.5f;  // radians per second

    void Start() override;
    void Update() override;
    // One step of `deltaTime` seconds (Update calls it with the frame time).
    void Spin(float deltaTime);

private:
    float _baseHeight = 0.f;
    float _phase = 0.f;
    bool _started = false;
};

}  // namespace art

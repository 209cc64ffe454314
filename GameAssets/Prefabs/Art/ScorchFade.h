#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/MathUtil.h"

namespace art {

// A dark mark on the ground that stays for `Delay` seconds and then fades out over `Fade` seconds through
// its renderer's "_Color" alpha, then destroys its object.
class ScorchFade : public engine::Component {
public:
    float Delay = 4.f;
    float Fade = 3.f;

    void Update() override;
    // One step of `deltaTime` seconds; returns the alpha factor now shown (1 .. 0).
    float Advance(float deltaTime);

private:
    float _age = 0.f;
};

}  // namespace art

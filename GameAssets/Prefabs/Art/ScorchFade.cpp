/*
 * Ages a mark each frame and turns that age into a tint alpha that holds, ramps down and, once it
 * reaches zero, ends the object.
 */
#include "GameAssets/Prefabs/Art/ScorchFade.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TimeState.h"
#include "Engine/Render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

namespace art {

void ScorchFade::Update() {
    Advance(Time().DeltaTime());
}

float ScorchFade::Advance(float deltaTime) {
    if (std::isfinite(deltaTime) && deltaTime > 0.f) _age += deltaTime;
    // With Delay 4 and Fade 3, an age of 5.5 gives 0.5; a Fade of zero switches off at Delay
    // instead of dividing by it.
    const float alpha =
        Fade <= 0.f ? (_age >= Delay ? 0.f : 1.f) : 1.f - std::clamp((_age - Delay) / Fade, 0.f, 1.f);
    if (auto* renderer = GetComponent<engine::MeshRenderer>())
        renderer->SetColor(engine::MeshRenderer::COLOR_PROPERTY, engine::Vec4(1.f, 1.f, 1.f, alpha));
    if (alpha <= 0.f && !gameObject().IsDestroyRequested()) gameObject().Destroy();
    return alpha;
}

}  // namespace art

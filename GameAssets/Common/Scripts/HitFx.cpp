#include "GameAssets/Common/Scripts/HitFx.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TimeState.h"
#include "Engine/Render/MeshRenderer.h"
#include "GameAssets/Common/Scripts/RendererTools.h"

void HitFx::Start() {
    for (engine::MeshRenderer* renderer : GetRenderersRecursive(gameObject(), {}, true))
        _renderers.emplace_back(renderer);
}

void HitFx::Play() {
    if (IsDestroyed() || gameObject().IsDestroyed()) return;
    if (!gameObject().ActiveInHierarchy()) return;
    _flashRoutine.Stop();
    _flashRoutine = StartCoroutine(AnimatedEmission());
}

engine::Routine HitFx::AnimatedEmission() {
    float time = 0.f;
    while (time < _fxTime) {
        SetEmissionColor(_fxCurve.Evaluate(time / _fxTime));
        time += Time().DeltaTime();
        co_await engine::NextFrame{};
    }
    SetEmissionColor(0.f);
}

void HitFx::SetEmissionColor(float value) {
    const engine::Vec4 color(0.05f * value, 0.05f * value, 0.05f * value, value);
    for (const engine::Ref<engine::MeshRenderer>& entry : _renderers)
        if (engine::MeshRenderer* renderer = entry.Get())
            SetRendererVector(*renderer, EmissionColorID, color);
}

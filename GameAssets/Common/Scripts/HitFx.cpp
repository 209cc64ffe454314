/*
 * Flashes an object by adding a curve-driven colour to its renderers' emission. Play starts a
 * coroutine that writes a new value each frame, and SetEmissionColor lays it over the base
 * colours, so _renderers and _baseEmission must match index for index.
 */
#include "GameAssets/Common/Scripts/HitFx.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TimeState.h"
#include "Engine/Render/MeshRenderer.h"
#include "GameAssets/Common/Scripts/RendererTools.h"

void HitFx::Start() {
    // Adds to whatever the list already holds, with empty entries for objects that have no
    // renderer.
    for (engine::MeshRenderer* renderer : GetRenderersRecursive(gameObject(), {}, true))
        _renderers.emplace_back(renderer);
}

void HitFx::Play() {
    if (IsDestroyed() || gameObject().IsDestroyed()) return;
    if (!gameObject().ActiveInHierarchy()) return;
    // Stopping the old flash keeps two coroutines from writing to the same renderers; a new hit
    // starts the curve over.
    _flashRoutine.Stop();
    _flashRoutine = StartCoroutine(AnimatedEmission());
}

engine::Routine HitFx::AnimatedEmission() {
    float time = 0.f;
    // With _fxTime at 0 the loop is skipped, so the division never sees a zero.
    while (time < _fxTime) {
        SetEmissionColor(_fxCurve.Evaluate(time / _fxTime));
        time += Time().DeltaTime();
        co_await engine::NextFrame{};
    }
    // The last frame may stop short of the curve's end, and the curve may end above 0, so the base
    // is restored outright.
    SetEmissionColor(0.f);
}

void HitFx::SetEmissionColor(float value) {
    // The base is read before this function's first write; read later, it would contain the flash.
    if (_baseEmission.size() != _renderers.size()) {
        _baseEmission.assign(_renderers.size(), engine::Vec4(0.f));
        for (std::size_t i = 0; i < _renderers.size(); ++i)
            if (const engine::MeshRenderer* renderer = _renderers[i].Get()) {
                const engine::Vec4 own = renderer->GetVector(EmissionColorID);
                // Alpha is dropped from the base, so the written alpha is the flash value alone: a
                // value of 1 adds 0.05 to each colour channel and gives alpha 1.
                _baseEmission[i] = engine::Vec4(engine::Vec3(own), 0.f);
            }
    }
    const engine::Vec4 color(0.05f * value, 0.05f * value, 0.05f * value, value);
    for (std::size_t i = 0; i < _renderers.size(); ++i)
        if (engine::MeshRenderer* renderer = _renderers[i].Get())
            SetRendererVector(*renderer, EmissionColorID, _baseEmission[i] + color);
}

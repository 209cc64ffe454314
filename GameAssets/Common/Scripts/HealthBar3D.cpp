/*
 * Keeps a bar at an offset from its target and shows its fill by shifting the texture.
 */
#include "GameAssets/Common/Scripts/HealthBar3D.h"

#include "Engine/Core/GameObject.h"
#include "GameAssets/Common/Scripts/RendererTools.h"

void HealthBar3D::Update() {
    if (engine::GameObject* target = _target.Get())
        transform().SetPosition(target->transform().Position() + _targetOffset);
}

void HealthBar3D::UpdateBar(float offset, bool /*invokeOnChange*/) {
    // Computed afresh each time, so calls don't add up: with _meshOffset 0.5 and _offsetKoef 0.5,
    // an offset of 1 gives 0 and an offset of 0 gives 0.5.
    mainTexVector.z = _meshOffset - _offsetKoef * offset;
    if (engine::MeshRenderer* renderer = _renderer.Get())
        SetRendererVector(*renderer, MAIN_TEX_PROPERTY, mainTexVector);
    if (_onChangeValue) _onChangeValue();
}

#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/MathUtil.h"
#include "Engine/Core/Object.h"

#include <functional>

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

// A bar in the 3D scene whose fill is shown by scrolling its texture; follows a target if it has one.
class HealthBar3D : public engine::Component {
public:
    static constexpr const char* MAIN_TEX_PROPERTY = "_MainTex_ST";

    engine::Ref<engine::MeshRenderer> _renderer;
    engine::Ref<engine::GameObject> _target;
    engine::Vec3 _targetOffset{0.f};
    std::function<void()> _onChangeValue;
    float _meshOffset = 0.f;
    float _offsetKoef = 1.f;

    void Update() override;
    // `invokeOnChange` is accepted for callers' sake; the change event follows every update.
    void UpdateBar(float offset, bool invokeOnChange);
    const engine::Vec4& MainTexVector() const { return mainTexVector; }

private:
    engine::Vec4 mainTexVector{1.f, 1.f, 0.f, 0.f};
};

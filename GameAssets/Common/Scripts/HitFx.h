#pragma once

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/MathUtil.h"
#include "Engine/Core/Object.h"

#include <vector>

namespace engine {
class MeshRenderer;
}

// A hit flash: pulses the emission of every renderer of its object along a curve, over each renderer's own
// glow (glowing eyes keep glowing after the flash).
class HitFx : public engine::Component {
public:
    static constexpr const char* EmissionColorID = "_EmissionColor";

    engine::AnimationCurve _fxCurve;
    float _fxTime = 0.2f;
    // May be pre-filled; empty entries stand for objects without a renderer.
    std::vector<engine::Ref<engine::MeshRenderer>> _renderers;

    void Start() override;
    void Play();
    bool IsFlashing() const { return _flashRoutine.IsRunning(); }

private:
    engine::Routine AnimatedEmission();
    void SetEmissionColor(float value);

    engine::RoutineHandle _flashRoutine;
    std::vector<engine::Vec4> _baseEmission;  // per entry of _renderers, read when the flash first runs
};

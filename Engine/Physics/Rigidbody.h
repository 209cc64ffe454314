#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/MathUtil.h"

namespace engine {

// A moving body: the physics step moves a non-kinematic body by its velocity, with gravity if used.
class Rigidbody : public Component {
public:
    bool UseGravity = true;

    const Vec3& Velocity() const { return _velocity; }
    void SetVelocity(const Vec3& velocity) { _velocity = velocity; }
    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool kinematic) { _isKinematic = kinematic; }

    void OnEnable() override;
    void OnDisable() override;

private:
    Vec3 _velocity{0.f};
    bool _isKinematic = false;
};

}  // namespace engine

#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/MathUtil.h"

namespace engine {

class BodyProxy;

// Puts an object (and the colliders on it and on its children) under the physics engine. A simulated body
// is moved by each physics step, which writes its position (and rotation unless frozen) back to the object;
// setting the object's transform from code teleports it. A kinematic body follows its transform.
// Fast bodies are swept along each step so that they cannot pass through a collider unnoticed.
class Rigidbody final : public Component {
public:
    // A simulated body's velocity; a kinematic body's is measured from how far code moved it in the last
    // physics step.
    Vec3 Velocity() const;
    void SetVelocity(const Vec3& velocity);

    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool kinematic);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    float Mass() const { return _mass; }
    void SetMass(float mass);
    // Keeps the object's rotation: the body only moves.
    bool FreezeRotation() const { return _freezeRotation; }
    void SetFreezeRotation(bool freeze);
    // Sweeps the body when it moves more than its own size in one step (on by default).
    bool ContinuousCollision() const { return _continuousCollision; }
    void SetContinuousCollision(bool continuous);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class BodyProxy;
    void SettingsChanged();

    BodyProxy* _proxy = nullptr;  // set while the body is in the physics world
    Vec3 _velocity{0.f};
    Vec3 _measuredVelocity{0.f};  // a kinematic body's, while it is out of the physics world
    float _mass = 1.f;
    bool _isKinematic = false;
    bool _useGravity = true;
    bool _freezeRotation = false;
    bool _continuousCollision = true;
};

}  // namespace engine

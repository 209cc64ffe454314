/*
 * Holds a body's settings and passes changes on to the physics world while the body is registered
 * there. Setters store the value first and then notify, because the world is handed only the body
 * and not what changed. Enabling registers the body and disabling unregisters it.
 */
#include "Engine/Physics/Rigidbody.h"

#include "Engine/Core/World.h"
#include "Engine/Physics/BodyProxy.h"
#include "Engine/Physics/PhysicsWorld.h"

#include <cmath>

namespace engine {

Vec3 Rigidbody::Velocity() const {
    if (_proxy && _proxy->IsSimulated()) return _proxy->LinearVelocity();
    // A simulated body outside the physics world reports the stored velocity.
    if (!_isKinematic) return _velocity;
    return _proxy ? _proxy->MeasuredVelocity() : _measuredVelocity;
}

void Rigidbody::SetVelocity(const Vec3& velocity) {
    if (!std::isfinite(velocity.x) || !std::isfinite(velocity.y) || !std::isfinite(velocity.z)) return;
    // Stored for a kinematic body too, though Velocity() keeps returning the measured one until
    // the body is simulated.
    _velocity = velocity;
    if (_proxy && _proxy->IsSimulated()) _proxy->SetLinearVelocity(velocity);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (_isKinematic == kinematic) return;
    // Must be read before the flag flips: afterwards an unregistered body would report its
    // measured velocity instead of the stored one.
    if (kinematic) _velocity = Velocity();
    _isKinematic = kinematic;
    SettingsChanged();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    if (_useGravity == useGravity) return;
    _useGravity = useGravity;
    SettingsChanged();
}

void Rigidbody::SetMass(float mass) {
    // Written as !(mass > 0) so that NaN is rejected along with zero and negatives.
    if (!(mass > 0.f) || !std::isfinite(mass) || mass == _mass) return;
    _mass = mass;
    SettingsChanged();
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    if (_freezeRotation == freeze) return;
    _freezeRotation = freeze;
    SettingsChanged();
}

void Rigidbody::SetContinuousCollision(bool continuous) {
    if (_continuousCollision == continuous) return;
    _continuousCollision = continuous;
    SettingsChanged();
}

void Rigidbody::SettingsChanged() {
    if (_proxy == nullptr) return;
    if (auto* physics = GetWorld().FindService<PhysicsWorld>()) physics->BodySettingsChanged(*this);
}

void Rigidbody::OnEnable() {
    GetWorld().Service<PhysicsWorld>().Register(*this);
}

void Rigidbody::OnDisable() {
    if (auto* physics = GetWorld().FindService<PhysicsWorld>()) physics->Unregister(*this);
}

}  // namespace engine

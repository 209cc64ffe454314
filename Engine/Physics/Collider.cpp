/*
 * Connects a collider component to the physics world and works out where its shape sits. Enabling
 * registers it and disabling takes it out; in between, the setters store their value and report it
 * through ShapeChanged. The pose is computed from the transform at each call.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"

#include <cmath>

namespace engine {

void Collider::SetCenter(const Vec3& center) {
    _center = center;
    ShapeChanged();
}

void Collider::SetIsTrigger(bool trigger) {
    _isTrigger = trigger;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    // Without a proxy the collider is not in the physics world, and the stored value is all that
    // is needed.
    if (_proxy == nullptr) return;
    if (auto* physics = GetWorld().FindService<PhysicsWorld>()) physics->ColliderChanged(*this);
}

engine::Bounds Collider::Bounds() const {
    return ShapeBounds(WorldPose());
}

Vec3 Collider::ClosestPointOnBounds(const Vec3& point) const {
    return Bounds().ClosestPoint(point);
}

engine::Rigidbody* Collider::AttachedRigidbody() const {
    return gameObject().GetComponentInParent<Rigidbody>();
}

ColliderPose Collider::WorldPose() const {
    return PoseOf(transform(), _center);
}

ColliderPose Collider::PoseOf(const Transform& transform, const Vec3& center) {
    ColliderPose pose;
    // The offset is scaled and turned with the object: centre (1, 0, 0) at scale 2 sits 2 units
    // from its origin.
    pose.Position = transform.TransformPoint(center);
    pose.Rotation = transform.Rotation();
    // A mirrored scale of -2 counts as 2, so sizes stay positive.
    pose.Scale = glm::abs(transform.LossyScale());
    return pose;
}

void Collider::OnEnable() {
    GetWorld().Service<PhysicsWorld>().Register(*this);
}

void Collider::OnDisable() {
    if (auto* physics = GetWorld().FindService<PhysicsWorld>()) physics->Unregister(*this);
}

float shape::SafeExtent(float value) {
    constexpr float MIN_EXTENT = 1e-4f;
    if (!std::isfinite(value)) return MIN_EXTENT;
    return std::max(std::abs(value), MIN_EXTENT);
}

}  // namespace engine

#include "Engine/Physics/Collider.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"

namespace engine {

Vec3 Collider::WorldCenter() const {
    return transform().TransformPoint(Center);
}

float Collider::WorldRadius() const {
    const Vec3 scale = glm::abs(transform().LossyScale());
    return Radius * std::max(scale.x, std::max(scale.y, scale.z));
}

Bounds Collider::GetBounds() const {
    const Vec3 center = WorldCenter();
    const Vec3 half = Shape == ColliderShape::Sphere ? Vec3(WorldRadius())
                                                     : glm::abs(transform().LossyScale() * Size) * 0.5f;
    return Bounds{center - half, center + half};
}

Rigidbody* Collider::AttachedRigidbody() const {
    return GetComponentInParent<Rigidbody>();
}

void Collider::OnEnable() {
    GetWorld().Service<PhysicsWorld>().Register(*this);
}
void Collider::OnDisable() {
    if (PhysicsWorld* physics = GetWorld().FindService<PhysicsWorld>()) physics->Unregister(*this);
}

}  // namespace engine

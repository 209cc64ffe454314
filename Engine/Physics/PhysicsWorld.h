#pragma once

#include "Engine/Core/MathUtil.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Subsystem.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/LayerMask.h"

#include <set>
#include <utility>
#include <vector>

namespace engine {

class Rigidbody;
class World;

// Moves bodies each physics step, reports trigger and collision contacts, answers ray, box and sphere
// queries. Queries pass over triggers and disabled colliders.
class PhysicsWorld final : public Subsystem {
public:
    explicit PhysicsWorld(World& world) : _world(world) {}

    Vec3 Gravity() const { return _gravity; }
    void SetGravity(const Vec3& gravity) { _gravity = gravity; }

    bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                 LayerMask mask) const;
    // Sweeps a box of `halfExtents` (axis-aligned; `orientation` is accepted and not used) along a direction.
    bool BoxCast(const Vec3& center, const Vec3& halfExtents, const Vec3& direction, RaycastHit& hit,
                 const Quat& orientation, float maxDistance, LayerMask mask) const;
    std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, LayerMask mask) const;

    void PhysicsStep(float fixedDeltaTime) override;

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);

private:
    bool Sweep(const Vec3& origin, const Vec3& direction, const Vec3& halfExtents, RaycastHit& hit,
               float maxDistance, LayerMask mask) const;
    static bool Overlaps(const Collider& a, const Collider& b);
    static bool Usable(const Collider& collider);
    void Report(Collider& a, Collider& b, bool enter, bool trigger);

    World& _world;
    Vec3 _gravity{0.f, -9.81f, 0.f};
    std::vector<Ref<Collider>> _colliders;
    std::vector<Ref<Rigidbody>> _bodies;
    std::set<std::pair<const Collider*, const Collider*>> _contacts;
};

}  // namespace engine

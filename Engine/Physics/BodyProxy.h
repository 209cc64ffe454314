#pragma once

#include "Engine/Physics/BulletIncludes.h"
#include "Engine/Physics/PairFilter.h"
#include "Engine/Physics/PoseChain.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class ColliderProxy;
class GameObject;
class Rigidbody;

// The physics engine's side of one Rigidbody. A simulated body owns a Bullet rigid body whose shape is made
// of the solid colliders attached to it; a kinematic body only measures how code moves it, from what it
// keeps in its first cache line.
class alignas(64) BodyProxy {
public:
    // The sequence number orders bodies as they came in.
    BodyProxy(Rigidbody& owner, btDiscreteDynamicsWorld& world, std::uint64_t sequence);
    ~BodyProxy();
    BodyProxy(const BodyProxy&) = delete;
    BodyProxy& operator=(const BodyProxy&) = delete;

    Rigidbody& Owner() const { return *_owner; }
    // The Rigidbody's settings as last applied.
    bool ContinuousCollision() const { return _continuousCollision; }
    // A kinematic body's velocity over the last step.
    const Vec3& MeasuredVelocity() const { return _measuredVelocity; }
    ProxyInfo& Info() { return _info; }
    bool IsSimulated() const { return _body != nullptr; }
    // Creates or removes the Bullet body; a new one starts at the object's pose with the stored velocity.
    void SetSimulated(bool simulated);
    Vec3 LinearVelocity() const;
    void SetLinearVelocity(const Vec3& velocity);
    // Mass, gravity, rotation freeze and continuous collision from the Rigidbody.
    void ApplySettings();

    void Attach(ColliderProxy& collider);
    void Detach(ColliderProxy& collider);
    const std::vector<ColliderProxy*>& Colliders() const { return _colliders; }
    void MarkShapeDirty() { _shapeDirty = true; }

    // Before a step: a simulated body follows code that moved its object and rebuilds its shape when its
    // colliders changed; a kinematic one measures its velocity.
    void BeforeStep(float deltaTime);
    // After a step: writes a simulated body's pose back to its object.
    void AfterStep();
    // Whether BeforeStep must run at the next step even if nothing moves or changes until then: for a
    // simulated body, a body without colliders (nothing tells when it moves) and a kinematic body that
    // moved in this step (its velocity drops to zero once it keeps still).
    bool StaysDue() const { return _body != nullptr || !_hasColliders || _moving; }
    // Waiting for BeforeStep at the next step.
    bool Due() const { return _due; }
    void SetDue(bool due) { _due = due; }
    std::uint64_t Sequence() const { return _sequence; }
    const btTransform& PreStepTransform() const { return _preStep; }
    btTransform WorldTransform() const;
    // The smallest half extent among its colliders: moving farther in one step calls for a sweep.
    float MinHalfExtent() const;

private:
    btTransform ObjectTransform() const;
    void RebuildShape();
    bool ChildPosesChanged() const;
    void AddToWorld();
    void RemoveFromWorld();

    // What a kinematic body's step reads.
    const GameObject* _object;
    std::unique_ptr<btRigidBody> _body;
    Vec3 _lastPosition{0.f};
    Vec3 _measuredVelocity{0.f};
    bool _hasLastPosition = false;
    bool _moving = false;
    bool _due = false;
    bool _hasColliders = false;
    bool _continuousCollision = true;
    bool _shapeDirty = true;
    std::uint64_t _sequence;
    Rigidbody* _owner;
    ProxyInfo _info;
    btDiscreteDynamicsWorld& _world;
    std::unique_ptr<btSphereShape> _placeholder;  // the shape of a body without solid colliders
    std::unique_ptr<btCompoundShape> _compound;
    std::vector<ColliderProxy*> _colliders;
    std::vector<ColliderProxy*> _solids;  // those in the current shape, in child order
    std::vector<std::shared_ptr<btConvexShape>> _childShapes;
    std::vector<btTransform> _childTransforms;  // relative to the body
    PoseChain _chain;                           // the object's pose as last written or followed
    btTransform _preStep = btTransform::getIdentity();
};

}  // namespace engine

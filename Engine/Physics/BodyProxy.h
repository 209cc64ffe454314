#pragma once

#include "Engine/Physics/BulletIncludes.h"
#include "Engine/Physics/PairFilter.h"
#include "Engine/Physics/PoseChain.h"

#include <memory>
#include <vector>

namespace engine {

class ColliderProxy;
class Rigidbody;

// The physics engine's side of one Rigidbody. A simulated body owns a Bullet rigid body whose shape is made
// of the solid colliders attached to it; a kinematic body only measures how code moves it.
class BodyProxy {
public:
    BodyProxy(Rigidbody& owner, btDiscreteDynamicsWorld& world);
    ~BodyProxy();
    BodyProxy(const BodyProxy&) = delete;
    BodyProxy& operator=(const BodyProxy&) = delete;

    Rigidbody& Owner() const { return *_owner; }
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

    Rigidbody* _owner;
    btDiscreteDynamicsWorld& _world;
    ProxyInfo _info;
    std::unique_ptr<btSphereShape> _placeholder;  // the shape of a body without solid colliders
    std::unique_ptr<btCompoundShape> _compound;
    std::unique_ptr<btRigidBody> _body;
    std::vector<ColliderProxy*> _colliders;
    std::vector<ColliderProxy*> _solids;  // those in the current shape, in child order
    std::vector<std::shared_ptr<btConvexShape>> _childShapes;
    std::vector<btTransform> _childTransforms;  // relative to the body
    PoseChain _chain;                           // the object's pose as last written or followed
    btTransform _preStep = btTransform::getIdentity();
    Vec3 _lastPosition{0.f};
    bool _hasLastPosition = false;
    bool _shapeDirty = true;
};

}  // namespace engine

#pragma once

#include "Engine/Core/MathUtil.h"
#include "Engine/Core/Subsystem.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/ColliderIndex.h"
#include "Engine/Physics/Collision.h"
#include "Engine/Physics/LayerCollisionMatrix.h"
#include "Engine/Physics/LayerMask.h"
#include "Engine/Physics/LayerRoster.h"
#include "Engine/Physics/RaycastHit.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class btBroadphaseInterface;
class btCollisionDispatcher;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btSequentialImpulseConstraintSolver;

namespace engine {

class BodyProxy;
class ColliderProxy;
class ContactTracker;
class PairFilter;
class PhysicsQueries;
class World;

// The physics of a world, on Bullet. Get it with world.Service<PhysicsWorld>().
//
// Each physics step brings the colliders to their objects' transforms, moves the simulated bodies and
// reports contacts: OnTriggerEnter/OnTriggerExit once when an overlap with a trigger begins/ends, and
// OnCollisionEnter once when two solid colliders start touching (one of them needs a Rigidbody). Triggers
// report against any collider, with or without a body. Colliders of one body, or of one object, never
// touch each other; give an object tree a kinematic Rigidbody on its root to keep its colliders apart.
// An object's layer decides what it touches (see SetLayerCollision) and which queries see it.
//
// Queries see the current transforms, even between steps, and ignore triggers unless asked, as well as
// objects waiting for destruction; a query brings only the colliders on its own layers up to date. A ray
// ignores a collider that contains its origin; a box cast reports a collider that the box already overlaps at
// its start, at distance 0.
class PhysicsWorld final : public Subsystem {
public:
    int FrameOrder() const override { return ServiceOrder::PHYSICS; }
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vec3 Gravity() const { return _gravity; }
    void SetGravity(const Vec3& gravity);
    void SetLayerCollision(int a, int b, bool collide);
    bool GetLayerCollision(int a, int b) const { return _layers.Collides(a, b); }

    // The nearest hit within maxDistance along direction, on the layers in mask.
    bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask,
                 RaycastHit& hit, QueryTriggers triggers = QueryTriggers::Ignore);
    // Every hit, nearest first.
    std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                       LayerMask mask, QueryTriggers triggers = QueryTriggers::Ignore);
    // The first collider that a box of halfExtents, turned by rotation, meets when moved from center along
    // direction by up to maxDistance.
    bool BoxCast(const Vec3& center, const Vec3& halfExtents, const Vec3& direction, const Quat& rotation,
                 float maxDistance, LayerMask mask, RaycastHit& hit,
                 QueryTriggers triggers = QueryTriggers::Ignore);
    // Every collider within radius of center (touching counts), in the order they joined the world.
    std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, LayerMask mask,
                                         QueryTriggers triggers = QueryTriggers::Ignore);

    // Brings the colliders to their objects' transforms; queries and steps do this themselves.
    void SyncTransforms();
    void PhysicsStep(float fixedDeltaTime) override;

    std::size_t ColliderCount() const { return _colliders.size(); }
    // Colliders held back by queries on other layers until a query on theirs or the next step.
    std::size_t PendingSyncCount() const;

    // Called by colliders and bodies as they are enabled and disabled.
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    void BodySettingsChanged(Rigidbody& body);
    // A collider's centre, trigger flag or shape values changed: the next query or step syncs it.
    void ColliderChanged(Collider& collider);

private:
    // Syncs the colliders on the layers in mask that sit on objects changed since they were last synced
    // (or below them), and those whose values changed, bounds and all; the others wait for a later sync.
    // Bullet's step updates only the simulated bodies' bounds.
    void SyncChanges(LayerMask mask);
    // Files a collider under its object's layer, and under the layer Bullet knows it by when that differs.
    void Defer(ColliderProxy& proxy);
    void SyncCollider(ColliderProxy& proxy);
    void UpdateAttachment(ColliderProxy& proxy);
    void UpdateAttachments(GameObject& root);
    void AddToWorld(ColliderProxy& proxy);
    void RemoveFromWorld(ColliderProxy& proxy);
    void Refilter(ColliderProxy& proxy);
    // The colliders moved since the last step, whose place at the step is to be kept (and swept from).
    void MarkMoved(ColliderProxy& proxy);
    // The bodies to prepare at the next step: the simulated ones, those without colliders, those that
    // moved or changed since the last step and the kinematic ones that moved in it (their velocity drops
    // to zero once they keep still).
    void MarkDue(BodyProxy& body);
    void PrepareBodies(float deltaTime);
    void ListSimulatedBodies();
    struct PendingSweep;
    void CollectKinematicSweeps(std::vector<PendingSweep>& sweeps);
    void CollectBodySweeps(std::vector<PendingSweep>& sweeps);
    void ObserveManifolds();
    void RunSweeps(const std::vector<PendingSweep>& sweeps);

    World& _world;
    Vec3 _gravity{0.f, -9.81f, 0.f};
    LayerCollisionMatrix _layers;
    std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btBroadphaseInterface> _broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _dynamics;
    std::unique_ptr<PairFilter> _filter;
    std::unique_ptr<PhysicsQueries> _queries;
    std::unique_ptr<ContactTracker> _tracker;
    std::vector<std::unique_ptr<ColliderProxy>> _colliders;
    std::vector<std::unique_ptr<BodyProxy>> _bodies;  // in the order they came in
    std::vector<BodyProxy*> _simulatedBodies;         // in the same order
    std::vector<BodyProxy*> _dueBodies;
    std::vector<BodyProxy*> _preparing;
    std::vector<ColliderProxy*> _movedSinceStep;
    ColliderIndex _index;
    LayerRoster _roster;
    std::array<std::vector<ColliderProxy*>, 32> _pendingByLayer;  // colliders waiting for a sync
    LayerMask _pendingLayers = NO_LAYERS;
    std::vector<ColliderProxy*> _syncBatch;
    std::vector<GameObject*> _changedObjects;
    std::uint32_t _nextId = 1;
    std::uint64_t _nextBodySequence = 0;
};

}  // namespace engine

#pragma once

#include "Engine/Physics/BulletIncludes.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/LayerMask.h"
#include "Engine/Physics/PairFilter.h"
#include "Engine/Physics/PoseChain.h"

#include <cstdint>
#include <memory>

namespace engine {

class BodyProxy;

// The physics engine's side of one collider: its Bullet object and shape, placed from the collider's
// transform. The physics world decides when it joins and leaves the Bullet world.
//
// A step reads a moved collider's own fields, its Bullet object and its object's transform, and seldom
// the collider component: what a sync and a step read comes first, in the fewest cache lines.
class alignas(64) ColliderProxy {
public:
    ColliderProxy(Collider& collider, std::uint32_t id);
    ColliderProxy(const ColliderProxy&) = delete;
    ColliderProxy& operator=(const ColliderProxy&) = delete;

    struct SyncResult {
        bool moved = false;
        bool shapeChanged = false;
        bool filterChanged = false;   // layer or trigger flag
        bool parentsChanged = false;  // the object moved in the hierarchy: its body may differ
        bool poseRead = false;        // its pose, or its object's, may have changed and was read anew
    };
    // Reads the collider's transform and layer (and, when marked changed, its centre, trigger flag and
    // shape values) and updates the Bullet object to match.
    SyncResult Sync();
    // Asks for the memory a sync and the bounds' update read, ahead of them: stage 0 for the proxy's own
    // lines, stage 1 for its object's and its broadphase entry's.
    void PrefetchSync(int stage) const;
    // The collider's centre, trigger flag or shape values changed: the next Sync reads them.
    void MarkValuesChanged() { _valuesChanged = true; }

    Collider& Owner() const { return *_collider; }
    const GameObject& OwnerObject() const { return *_info.Object; }
    std::uint32_t Id() const { return _id; }
    ProxyInfo& Info() { return _info; }
    const ProxyInfo& Info() const { return _info; }
    btCollisionObject& Object() { return _object; }
    const btTransform& WorldTransform() const { return _object.getWorldTransform(); }
    const std::shared_ptr<btConvexShape>& Shape() const { return _shape; }
    const ColliderPose& Pose() const { return _pose; }
    float MinHalfExtent() const { return _minHalfExtent; }
    // Its object or a parent is waiting for destruction.
    bool IsDying() const;

    BodyProxy* Body() const { return _body; }
    void SetBody(BodyProxy* body, bool simulated);

    bool InWorld() const { return _inWorld; }
    void SetInWorld(bool inWorld) { _inWorld = inWorld; }
    std::size_t Slot() const { return _slot; }
    void SetSlot(std::size_t slot) { _slot = static_cast<std::uint32_t>(slot); }
    // The layers under which the physics world holds it waiting for a sync.
    LayerMask& PendingLayers() { return _pendingLayers; }

    // Where the collider was at the last physics step, for sweeping what moved since: its Bullet object's
    // transform then, kept as the pose it was made from.
    bool HasStepTransform() const { return _hasStepPose; }
    btVector3 StepOrigin() const { return ToBullet(_stepPosition); }
    btTransform StepTransform() const { return ToBullet(_stepPosition, _stepRotation); }
    void KeepStepTransform() {
        _stepPosition = _pose.Position;
        _stepRotation = _pose.Rotation;
        _hasStepPose = true;
    }
    // Listed by the physics world as moved since the last step.
    bool MovedSinceStep() const { return _movedSinceStep; }
    void SetMovedSinceStep(bool moved) { _movedSinceStep = moved; }

private:
    void RebuildShape();
    void UpdateFlags();

    ProxyInfo _info;
    BodyProxy* _body = nullptr;
    Collider* _collider;  // queries test its shape
    std::uint32_t _slot = 0;
    LayerMask _pendingLayers = NO_LAYERS;
    float _minHalfExtent = 0.f;
    bool _valuesChanged = true;
    bool _movedSinceStep = false;
    bool _hasStepPose = false;
    bool _inWorld = false;
    ColliderPose _pose;  // the Bullet object's transform is made from it
    Vec3 _center{0.f};   // the collider's centre as last read
    Vec3 _stepPosition{0.f};
    PoseChain _chain;
    Quat _stepRotation{1.f, 0.f, 0.f, 0.f};
    btCollisionObject _object;
    std::uint32_t _id;
    std::shared_ptr<btConvexShape> _shape;
    std::array<float, 3> _shapeValues{};
};

}  // namespace engine

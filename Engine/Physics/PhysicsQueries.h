#pragma once

#include "Engine/Physics/BulletIncludes.h"
#include "Engine/Physics/LayerMask.h"
#include "Engine/Physics/PairFilter.h"
#include "Engine/Physics/RaycastHit.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class Collider;
class ColliderProxy;
class LayerRoster;

// Something a moving collider's shape met on its way; the normal faces the mover.
struct SweepHit {
    ColliderProxy* Other = nullptr;
    Vec3 Point{0.f};
    Vec3 Normal{0.f};
};

// Ray, shape and overlap queries against the colliders in the Bullet world, as they were last synced.
// Colliders of objects waiting for destruction are not seen.
class PhysicsQueries {
public:
    // Farther limits are cut down to this.
    static constexpr float MAX_DISTANCE = 100000.f;

    // Shape casts on layers holding at most this many colliders test them one by one.
    static constexpr std::size_t FEW_CANDIDATES = 64;

    PhysicsQueries(btCollisionWorld& world, const PairFilter& filter, const LayerRoster& roster)
        : _world(world), _filter(filter), _roster(roster) {}

    bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask,
                 QueryTriggers triggers, RaycastHit& hit) const;
    // Sorted by distance.
    std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                       LayerMask mask, QueryTriggers triggers) const;
    bool BoxCast(const Vec3& center, const Vec3& halfExtents, const Vec3& direction, const Quat& rotation,
                 float maxDistance, LayerMask mask, QueryTriggers triggers, RaycastHit& hit) const;
    // In registration order.
    std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, LayerMask mask,
                                         QueryTriggers triggers) const;
    // Every collider that the mover may touch which its shape meets between two poses.
    void SweepMover(ColliderProxy& mover, const btTransform& from, const btTransform& to,
                    std::vector<SweepHit>& hits) const;

private:
    struct RayHit {
        ColliderProxy* proxy;
        float distance;
        Vec3 normal;
    };
    std::vector<RayHit> RayHits(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask,
                                QueryTriggers triggers, bool closestOnly) const;
    static RaycastHit MakeHit(ColliderProxy& proxy, const Vec3& point, const Vec3& normal, float distance);
    // The colliders on the mask whose broadphase boxes meet the given box, when the mask holds few.
    bool FewCandidates(LayerMask mask, const btVector3& min, const btVector3& max,
                       std::vector<ColliderProxy*>& out) const;

    btCollisionWorld& _world;
    const PairFilter& _filter;
    const LayerRoster& _roster;
    mutable std::vector<ColliderProxy*> _few;  // FewCandidates' list, kept to spare an allocation a cast
    mutable std::unique_ptr<btBoxShape> _box;  // the last box cast's shape, and its half extents
    mutable Vec3 _boxHalf{0.f};
};

}  // namespace engine

/*
 * Answers ray, box and sphere queries against the Bullet world and sweeps a moving collider.
 * Raycasts, BoxCast and OverlapSphere refuse unusable input, gather candidates by their boxes,
 * test the shapes and use collider ids for ties or order, so that results do not hang on tree
 * order. BoxCast looks for colliders the box already overlaps before it sweeps; when the mask
 * holds few colliders it takes them from the LayerRoster instead of walking the broadphase.
 * QueryFilter carries the layer and trigger choice into the Bullet callbacks.
 */
#include "Engine/Physics/PhysicsQueries.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/MathUtil.h"
#include "Engine/Physics/ColliderProxy.h"
#include "Engine/Physics/LayerRoster.h"
#include "Engine/Physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct QueryFilter {
    LayerMask mask;
    QueryTriggers triggers;

    // A collider on the mask; whether it is being destroyed is left to the caller (it costs a walk up the
    // hierarchy, so rays ask it of hits only).
    ColliderProxy* Candidate(const btBroadphaseProxy* proxy) const {
        const ProxyInfo* info = InfoOf(proxy);
        // Body objects serve collision response only, so queries skip them and see a collider
        // through its own object.
        if (info == nullptr || info->Kind != ProxyKind::Collider || !MaskContains(mask, info->Layer))
            return nullptr;
        if (info->IsTrigger && triggers == QueryTriggers::Ignore) return nullptr;
        return info->Collider;
    }
    ColliderProxy* Accept(const btBroadphaseProxy* proxy) const {
        ColliderProxy* candidate = Candidate(proxy);
        return candidate == nullptr || candidate->IsDying() ? nullptr : candidate;
    }
};

// A collider whose broadphase box the ray enters at `entry`.
struct RayCandidate {
    ColliderProxy* proxy;
    float entry;
};

class RayCandidates final : public btBroadphaseRayCallback {
public:
    RayCandidates(const Vec3& origin, const Vec3& direction, float length, QueryFilter filter,
                  std::vector<RayCandidate>& out)
        : _origin(ToBullet(origin)), _filter(filter), _out(out) {
        for (int i = 0; i < 3; ++i) {
            // A zero component gets a large value in place of a division by zero. Straight down,
            // (0, -1, 0) has the inverse (large, -1, large) and the signs 0, 1, 0; a sign of 1
            // makes the box's maximum the near side.
            m_rayDirectionInverse[i] = direction[i] == 0.f ? BT_LARGE_FLOAT : 1.f / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.f;
        }
        // The direction has length 1, so the ray parameter is a distance, and so is `entry`.
        m_lambda_max = length;
    }
    bool process(const btBroadphaseProxy* proxy) override {
        ColliderProxy* candidate = _filter.Candidate(proxy);
        if (candidate == nullptr) return true;
        const btVector3 bounds[2] = {proxy->m_aabbMin, proxy->m_aabbMax};
        btScalar entry = 0.f;
        // The walk goes by leaves, which can be larger than the proxy's own box. If the ray misses
        // that box, the candidate stays with entry 0, which sorts it early and keeps the early
        // stop in RayHits from dropping it.
        if (!btRayAabb2(_origin, m_rayDirectionInverse, m_signs, bounds, entry, 0.f, m_lambda_max))
            entry = 0.f;
        _out.push_back({candidate, static_cast<float>(entry)});
        return true;
    }

private:
    btVector3 _origin;
    QueryFilter _filter;
    std::vector<RayCandidate>& _out;
};

class BoxCandidates final : public btBroadphaseAabbCallback {
public:
    BoxCandidates(QueryFilter filter, std::vector<ColliderProxy*>& out) : _filter(filter), _out(out) {}
    bool process(const btBroadphaseProxy* proxy) override {
        if (ColliderProxy* candidate = _filter.Accept(proxy)) _out.push_back(candidate);
        return true;
    }

private:
    QueryFilter _filter;
    std::vector<ColliderProxy*>& _out;
};

// Colliders that a probe object overlaps (distance 0 or less).
class OverlapCollector final : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(const btCollisionObject& probe, QueryFilter filter) : _probe(probe), _filter(filter) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return _filter.Accept(proxy) != nullptr; }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Bullet may report points that are still apart: a distance of 0.02 is dropped, 0 or -0.01
        // counts.
        if (point.getDistance() > 0.f) return 0.f;
        // The probe can come as either side of the result, so the other one is picked by address.
        const btCollisionObject* other =
            a->getCollisionObject() == &_probe ? b->getCollisionObject() : a->getCollisionObject();
        if (ProxyInfo* info = InfoOf(other); info && info->Collider)
            if (std::find(Found.begin(), Found.end(), info->Collider) == Found.end())
                Found.push_back(info->Collider);
        return 0.f;
    }
    std::vector<ColliderProxy*> Found;

private:
    const btCollisionObject& _probe;
    QueryFilter _filter;
};

class ClosestSweep final : public btCollisionWorld::ConvexResultCallback {
public:
    explicit ClosestSweep(QueryFilter filter) : _filter(filter) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return _filter.Accept(proxy) != nullptr; }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        ProxyInfo* info = InfoOf(result.m_hitCollisionObject);
        // Equal fractions pass here and are settled by the tie rule below.
        if (info == nullptr || info->Collider == nullptr || result.m_hitFraction > m_closestHitFraction)
            return m_closestHitFraction;
        // Equally near: the older collider, whatever order the candidates came in.
        if (Hit != nullptr && result.m_hitFraction == m_closestHitFraction &&
            info->Collider->Id() > Hit->Id())
            return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        Hit = info->Collider;
        // Bullet gives this point in world space despite its name; only the normal may need
        // turning from the object's space.
        Point = ToVec3(result.m_hitPointLocal);
        Normal = ToVec3(normalInWorldSpace ? result.m_hitNormalLocal
                                           : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                 result.m_hitNormalLocal);
        return m_closestHitFraction;
    }
    ColliderProxy* Hit = nullptr;
    Vec3 Point{0.f};
    Vec3 Normal{0.f};

private:
    QueryFilter _filter;
};

// Collects the hits along the whole way and not just the nearest, against the colliders the mover
// could pair with in the simulation.
class AllSweep final : public btCollisionWorld::ConvexResultCallback {
public:
    AllSweep(const ProxyInfo& mover, const PairFilter& filter, std::vector<SweepHit>& hits)
        : _mover(mover), _filter(filter), _hits(hits) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ProxyInfo* other = InfoOf(proxy);
        // The kind is tested before Collider is read, because that pointer is set for colliders
        // only.
        return other != nullptr && other != &_mover && other->Kind == ProxyKind::Collider &&
               !other->Collider->IsDying() && _filter.Allows(_mover, *other);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        ProxyInfo* info = InfoOf(result.m_hitCollisionObject);
        if (info == nullptr || info->Collider == nullptr) return m_closestHitFraction;
        const btVector3 normal =
            normalInWorldSpace
                ? result.m_hitNormalLocal
                : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        _hits.push_back({info->Collider, ToVec3(result.m_hitPointLocal), ToVec3(normal)});
        return m_closestHitFraction;  // left at 1: keep looking past this hit
    }

private:
    const ProxyInfo& _mover;
    const PairFilter& _filter;
    std::vector<SweepHit>& _hits;
};

// The negated comparison makes NaN fail along with zero and tiny lengths; infinite ones are
// refused too, and `unit` is then left as it was.
bool NormalizeDirection(const Vec3& direction, Vec3& unit) {
    const float length = glm::length(direction);
    if (!(length > 1e-12f) || !std::isfinite(length)) return false;
    unit = direction / length;
    return true;
}

// Cuts an infinite distance to MAX_DISTANCE, so that the end points computed from it stay finite.
float ClampDistance(float maxDistance) {
    return std::min(maxDistance, PhysicsQueries::MAX_DISTANCE);
}

// Gives a unit normal that faces the motion: with direction (1, 0, 0), a normal of (2, 0, 0)
// becomes (-1, 0, 0). Without a usable normal it is the reverse of the direction, which must have
// length 1.
Vec3 FacingAgainst(const Vec3& normal, const Vec3& direction) {
    const float length = glm::length(normal);
    if (!(length > 1e-12f)) return -direction;
    const Vec3 unit = normal / length;
    return glm::dot(unit, direction) > 0.f ? -unit : unit;
}

}  // namespace

// Walks the broadphase for boxes the ray may enter, then lets each collider's shape give the exact
// distance and normal. With closestOnly the result holds at most one hit, else all hits, sorted by
// distance and then id.
std::vector<PhysicsQueries::RayHit> PhysicsQueries::RayHits(const Vec3& origin, const Vec3& direction,
                                                            float maxDistance, LayerMask mask,
                                                            QueryTriggers triggers, bool closestOnly) const {
    std::vector<RayHit> hits;
    Vec3 unit;
    if (!NormalizeDirection(direction, unit) || !math::IsFinite(origin) || !(maxDistance >= 0.f)) return hits;
    const float length = ClampDistance(maxDistance);
    std::vector<RayCandidate> candidates;
    RayCandidates callback(origin, unit, length, QueryFilter{mask, triggers}, candidates);
    _world.getBroadphase()->rayTest(ToBullet(origin), ToBullet(origin + unit * length), callback);
    // Nearest boxes first, so that the closest hit ends the search early.
    std::sort(candidates.begin(), candidates.end(),
              [](const RayCandidate& a, const RayCandidate& b) { return a.entry < b.entry; });
    for (const RayCandidate& entry : candidates) {
        // A shape is not hit before its box is entered. With a best hit at 4, a box entered at 4.5
        // and those after it cannot win; one entered at 4 is still tested, as it may tie with a
        // lower id.
        if (closestOnly && !hits.empty() && entry.entry > hits[0].distance) break;
        ColliderProxy* candidate = entry.proxy;
        float distance = 0.f;
        Vec3 normal(0.f);
        if (!candidate->Owner().RaycastShape(candidate->Pose(), origin, unit, length, distance, normal) ||
            candidate->IsDying())
            continue;
        if (!closestOnly) {
            hits.push_back({candidate, distance, normal});
            continue;
        }
        if (hits.empty()) {
            hits.push_back({candidate, distance, normal});
        } else if (distance < hits[0].distance ||
                   (distance == hits[0].distance && candidate->Id() < hits[0].proxy->Id())) {
            hits[0] = {candidate, distance, normal};
        }
    }
    std::sort(hits.begin(), hits.end(), [](const RayHit& a, const RayHit& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.proxy->Id() < b.proxy->Id();
    });
    return hits;
}

bool PhysicsQueries::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask,
                             QueryTriggers triggers, RaycastHit& hit) const {
    const auto hits = RayHits(origin, direction, maxDistance, mask, triggers, true);
    if (hits.empty()) return false;
    // Hits exist only if RayHits accepted the direction, so this does not divide by zero. On a
    // miss `hit` is left untouched.
    const Vec3 unit = glm::normalize(direction);
    hit = MakeHit(*hits[0].proxy, origin + unit * hits[0].distance, hits[0].normal, hits[0].distance);
    return true;
}

std::vector<RaycastHit> PhysicsQueries::RaycastAll(const Vec3& origin, const Vec3& direction,
                                                   float maxDistance, LayerMask mask,
                                                   QueryTriggers triggers) const {
    std::vector<RaycastHit> out;
    const auto hits = RayHits(origin, direction, maxDistance, mask, triggers, false);
    if (hits.empty()) return out;
    const Vec3 unit = glm::normalize(direction);
    out.reserve(hits.size());
    for (const RayHit& h : hits)
        out.push_back(MakeHit(*h.proxy, origin + unit * h.distance, h.normal, h.distance));
    return out;
}

// Works in two stages, each run either over the few candidates or through the whole world:
// overlaps at the start, then the sweep. The box shape and the candidate list are members reused
// from call to call, so one cast must finish before the next begins on the same object.
bool PhysicsQueries::BoxCast(const Vec3& center, const Vec3& halfExtents, const Vec3& direction,
                             const Quat& rotation, float maxDistance, LayerMask mask, QueryTriggers triggers,
                             RaycastHit& hit) const {
    Vec3 unit;
    if (!NormalizeDirection(direction, unit) || !math::IsFinite(center) || !(maxDistance >= 0.f))
        return false;
    const float length = ClampDistance(maxDistance);
    const Vec3 half(shape::SafeExtent(halfExtents.x), shape::SafeExtent(halfExtents.y),
                    shape::SafeExtent(halfExtents.z));
    // Casts of one size in a row (a crowd's enemy search) share the box.
    if (!_box || _boxHalf != half) {
        _box = std::make_unique<btBoxShape>(ToBullet(half));
        // At most a quarter of the thinnest half extent: 0.5 keeps 0.04, while 0.1 gets 0.025.
        _box->setMargin(std::min(0.04f, std::min({half.x, half.y, half.z}) * 0.25f));
        _boxHalf = half;
    }
    btBoxShape& box = *_box;
    const Quat orientation = glm::normalize(rotation);
    const btTransform from = ToBullet(center, orientation);
    const QueryFilter filter{mask, triggers};

    btVector3 startMin, startMax, endMin, endMax;
    box.getAabb(from, startMin, startMax);
    const btTransform to = ToBullet(center + unit * length, orientation);
    box.getAabb(to, endMin, endMax);
    // From here startMin and endMax bound the whole path: a half extent of 1 moved from x 0 to 10
    // gives -1 to 11.
    startMin.setMin(endMin);
    endMax.setMax(startMax);
    std::vector<ColliderProxy*>& few = _few;
    const bool direct = FewCandidates(mask, startMin, endMax, few);
    // Nothing on the mask near the box's path (a zombie with nothing ahead): no overlap, no hit.
    if (direct && few.empty()) return false;

    // A collider that the box already overlaps is hit at once: the nearest to the box's centre wins.
    btCollisionObject probe;
    probe.setCollisionShape(&box);
    probe.setWorldTransform(from);
    OverlapCollector overlaps(probe, filter);
    if (direct) {
        // FewCandidates looks at layer and box only, so triggers and colliders being destroyed are
        // sorted out here.
        for (ColliderProxy* candidate : few)
            if (filter.Accept(candidate->Object().getBroadphaseHandle()))
                _world.contactPairTest(&probe, &candidate->Object(), overlaps);
    } else {
        _world.contactTest(&probe, overlaps);
    }
    if (!overlaps.Found.empty()) {
        ColliderProxy* nearest = nullptr;
        float best = std::numeric_limits<float>::infinity();
        for (ColliderProxy* candidate : overlaps.Found) {
            const Vec3 offset =
                candidate->Owner().ShapeBounds(candidate->Pose()).ClosestPoint(center) - center;
            const float distance2 = glm::dot(offset, offset);
            // Starting from infinity, a finite distance sets `nearest` before a tie can read its
            // id.
            if (distance2 < best || (distance2 == best && candidate->Id() < nearest->Id())) {
                best = distance2;
                nearest = candidate;
            }
        }
        // An overlap has no surface met on the way, so the hit gets distance 0 and a normal
        // straight against the cast.
        hit =
            MakeHit(*nearest, nearest->Owner().ShapeBounds(nearest->Pose()).ClosestPoint(center), -unit, 0.f);
        return true;
    }
    if (length <= 0.f) return false;

    ClosestSweep sweep(filter);
    if (direct) {
        for (ColliderProxy* candidate : few) {
            btCollisionObject& object = candidate->Object();
            // objectQuerySingle does not ask the callback's filter, so it is applied by hand;
            // sharing one sweep lets each hit shorten the search for the next.
            if (sweep.needsCollision(object.getBroadphaseHandle()))
                btCollisionWorld::objectQuerySingle(&box, from, to, &object, object.getCollisionShape(),
                                                    object.getWorldTransform(), sweep, 0.f);
        }
    } else {
        _world.convexSweepTest(&box, from, to, sweep);
    }
    if (sweep.Hit == nullptr) return false;
    // The fraction is of the whole path: 0.25 of a length of 8 is 2.
    const float distance = static_cast<float>(sweep.m_closestHitFraction) * length;
    hit = MakeHit(*sweep.Hit, sweep.Point, FacingAgainst(sweep.Normal, unit), distance);
    return true;
}

std::vector<Collider*> PhysicsQueries::OverlapSphere(const Vec3& center, float radius, LayerMask mask,
                                                     QueryTriggers triggers) const {
    std::vector<Collider*> out;
    if (!math::IsFinite(center) || !(radius >= 0.f)) return out;
    radius = ClampDistance(radius);
    std::vector<ColliderProxy*> candidates;
    BoxCandidates callback(QueryFilter{mask, triggers}, candidates);
    // The sphere's enclosing box lets too much in: with radius 1 a corner lies about 1.73 from the
    // centre. The exact test below removes those.
    _world.getBroadphase()->aabbTest(ToBullet(center - Vec3(radius)), ToBullet(center + Vec3(radius)),
                                     callback);
    std::erase_if(candidates,
                  [&](ColliderProxy* c) { return !c->Owner().OverlapsSphere(c->Pose(), center, radius); });
    std::sort(candidates.begin(), candidates.end(), [](auto* a, auto* b) { return a->Id() < b->Id(); });
    out.reserve(candidates.size());
    for (ColliderProxy* candidate : candidates) out.push_back(&candidate->Owner());
    return out;
}

// Appends the mover's hits behind those already in the list and turns only the new normals against
// the motion. Without motion the normals stay as the sweep gave them.
void PhysicsQueries::SweepMover(ColliderProxy& mover, const btTransform& from, const btTransform& to,
                                std::vector<SweepHit>& hits) const {
    const std::size_t first = hits.size();
    AllSweep sweep(mover.Info(), _filter, hits);
    _world.convexSweepTest(mover.Shape().get(), from, to, sweep);
    const Vec3 motion = ToVec3(to.getOrigin() - from.getOrigin());
    Vec3 unit(0.f);
    if (!NormalizeDirection(motion, unit)) return;
    for (std::size_t i = first; i < hits.size(); ++i) hits[i].Normal = FacingAgainst(hits[i].Normal, unit);
}

// Returns false when the mask's layers hold more than FEW_CANDIDATES colliders; the empty list
// then means that nothing was looked at, and the caller must use the broadphase. True means the
// list is complete, even when it is empty.
bool PhysicsQueries::FewCandidates(LayerMask mask, const btVector3& min, const btVector3& max,
                                   std::vector<ColliderProxy*>& out) const {
    out.clear();
    if (_roster.Count(mask) > FEW_CANDIDATES) return false;
    for (std::size_t layer = 0; layer < LayerRoster::LAYER_COUNT; ++layer) {
        if (!MaskContains(mask, static_cast<int>(layer))) continue;
        for (ColliderProxy* candidate : _roster.OnLayer(layer)) {
            const btBroadphaseProxy* handle = candidate->Object().getBroadphaseHandle();
            if (candidate->InWorld() && handle != nullptr &&
                TestAabbAgainstAabb2(min, max, handle->m_aabbMin, handle->m_aabbMax))
                out.push_back(candidate);
        }
    }
    // Roster lists are in order of filing, which changes when a collider changes layer; ids give a
    // steady order.
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->Id() < b->Id(); });
    return true;
}

RaycastHit PhysicsQueries::MakeHit(ColliderProxy& proxy, const Vec3& point, const Vec3& normal,
                                   float distance) {
    RaycastHit hit;
    hit.Point = point;
    hit.Normal = normal;
    hit.Distance = distance;
    hit.Collider = &proxy.Owner();
    hit.Rigidbody = hit.Collider->AttachedRigidbody();
    // The body's object stands for the whole body, so a hit on a child collider names that object.
    hit.GameObject = hit.Rigidbody ? &hit.Rigidbody->gameObject() : &hit.Collider->gameObject();
    return hit;
}

}  // namespace engine

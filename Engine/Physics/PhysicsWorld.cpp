/*
 * Mirrors the engine's colliders and rigidbodies into a Bullet world, steps that world and reports
 * the contacts. Changed colliders are first filed by layer in pending lists; a query brings in the
 * layers of its mask, while a step brings in them all. The step then gathers the paths of fast
 * kinematic colliders, readies the bodies, simulates, and feeds both Bullet's manifolds and the
 * swept paths to the contact tracker before delivering. Several lists hold raw pointers to proxies
 * owned by _colliders and _bodies, so a proxy must leave each of them before it is freed.
 */
#include "Engine/Physics/PhysicsWorld.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/BodyProxy.h"
#include "Engine/Physics/BulletIncludes.h"
#include "Engine/Physics/BulletWorld.h"
#include "Engine/Physics/ColliderProxy.h"
#include "Engine/Physics/ContactReporter.h"
#include "Engine/Physics/ContactTracker.h"
#include "Engine/Physics/CrowdBroadphase.h"
#include "Engine/Physics/PairFilter.h"
#include "Engine/Physics/PhysicsQueries.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace engine {

namespace {
// The number of bits in one std::uint64_t word of _batchSlots: slot 70 is bit 6 of word 1.
constexpr std::size_t SLOTS_PER_WORD = 64;
// Contact points closer than this start a contact; a contact lasts while Bullet keeps any point of it.
constexpr float CONTACT_ENTER_DISTANCE = 0.005f;
// A body that moves farther than this share of its smallest half extent in one step is swept.
constexpr float SWEEP_FRACTION = 0.5f;
// Bullet's pools of contact manifolds and pair algorithms, made up front (4,096 of each by default, about
// 4 MB); a world that needs more allocates the rest one at a time.
constexpr int CONTACT_POOL_SIZE = 512;

// Returned by value so that the constructor's initializer list can hand the sizes to the
// configuration, which takes them when it is built.
btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = CONTACT_POOL_SIZE;
    info.m_defaultMaxCollisionAlgorithmPoolSize = CONTACT_POOL_SIZE;
    return info;
}
}  // namespace

// The path of one collider through a step, in world space. The pointer is not owned; the list of
// these lives no longer than the PhysicsStep call that fills it.
struct PhysicsWorld::PendingSweep {
    ColliderProxy* mover;
    btTransform from;
    btTransform to;
};

// The later pieces take raw pointers or references to the earlier ones. Members are built in the
// order of their declaration, so the class must declare them in an order that suits these
// arguments.
PhysicsWorld::PhysicsWorld(World& world)
    : _world(world),
      _configuration(std::make_unique<btDefaultCollisionConfiguration>(PoolSizes())),
      _dispatcher(std::make_unique<btCollisionDispatcher>(_configuration.get())),
      _broadphase(std::make_unique<CrowdBroadphase>()),
      _solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      _dynamics(std::make_unique<BulletWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                              _configuration.get())),
      _filter(std::make_unique<PairFilter>(_layers)),
      _queries(std::make_unique<PhysicsQueries>(*_dynamics, *_filter, _roster)),
      _tracker(std::make_unique<ContactTracker>()) {
    _broadphase->getOverlappingPairCache()->setOverlapFilterCallback(_filter.get());
    _dynamics->setGravity(ToBullet(_gravity));
    _dynamics->getDispatchInfo().m_useContinuous = true;
}

// The colliders leave Bullet while its world still exists. Each owner's back pointer is cleared as
// well, so that a component which outlives this world and calls in later finds a null proxy.
PhysicsWorld::~PhysicsWorld() {
    for (auto& proxy : _colliders) {
        RemoveFromWorld(*proxy);
        proxy->Owner()._proxy = nullptr;
    }
    for (auto& body : _bodies) body->Owner()._proxy = nullptr;
    _bodies.clear();
    _colliders.clear();
}

void PhysicsWorld::SetGravity(const Vec3& gravity) {
    _gravity = gravity;
    _dynamics->setGravity(ToBullet(gravity));
    for (auto& body : _bodies) body->ApplySettings();
}

// Both the mask given to Bullet and the pairs already formed come from the old table, so every
// collider rejoins, not just those on the two layers. The early return spares that work when
// nothing changes.
void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    if (_layers.Collides(a, b) == collide) return;
    _layers.Set(a, b, collide);
    for (auto& proxy : _colliders) Refilter(*proxy);
    for (auto& body : _bodies) body->MarkShapeDirty();  // re-added at the next step
}

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask,
                           RaycastHit& hit, QueryTriggers triggers) {
    // Only the layers that the ray can hit are brought up to date. Changes on other layers stay
    // pending for a later query or step.
    SyncChanges(mask);
    return _queries->Raycast(origin, direction, maxDistance, mask, triggers, hit);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                 LayerMask mask, QueryTriggers triggers) {
    SyncChanges(mask);
    return _queries->RaycastAll(origin, direction, maxDistance, mask, triggers);
}

bool PhysicsWorld::BoxCast(const Vec3& center, const Vec3& halfExtents, const Vec3& direction,
                           const Quat& rotation, float maxDistance, LayerMask mask, RaycastHit& hit,
                           QueryTriggers triggers) {
    SyncChanges(mask);
    return _queries->BoxCast(center, halfExtents, direction, rotation, maxDistance, mask, triggers, hit);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vec3& center, float radius, LayerMask mask,
                                                   QueryTriggers triggers) {
    SyncChanges(mask);
    return _queries->OverlapSphere(center, radius, mask, triggers);
}

void PhysicsWorld::SyncTransforms() {
    SyncChanges(ALL_LAYERS);
}

// Files a changed collider under its object's present layer and under the layer it had when last
// synced. If it went from layer 3 to layer 5, a query on 3 must learn that it left and a query on
// 5 that it came. Syncing through one layer leaves the other entry in place, so the collider may
// be synced once more later.
void PhysicsWorld::Defer(ColliderProxy& proxy) {
    const auto file = [this, &proxy](int layer) {
        // A layer outside the table has no list and no bit, so nothing is filed for it.
        if (layer < 0 || layer >= static_cast<int>(_pendingByLayer.size())) return;
        // A layer's bit is set exactly while that layer's list holds the proxy. Unregister relies
        // on this to know which lists to search.
        if (MaskContains(proxy.PendingLayers(), layer)) return;  // once, however often it moves meanwhile
        _pendingByLayer[static_cast<std::size_t>(layer)].push_back(&proxy);
        proxy.PendingLayers() |= LayerBit(layer);
        _pendingLayers |= LayerBit(layer);
    };
    const int layer = proxy.OwnerObject().Layer();
    file(layer);
    if (proxy.Info().Layer != layer) file(proxy.Info().Layer);
}

// Works in three stages: file all changes under their layers, gather the lists that the mask asks
// for, then sync those colliders in slot order. The first stage runs whatever the mask is, since
// the changes are taken from the world and would otherwise be lost to the other layers.
void PhysicsWorld::SyncChanges(LayerMask mask) {
    _world.TakeChangedObjects(_changedObjects);
    for (std::size_t i = 0; i < _changedObjects.size(); ++i) {
        // A crowd's objects lie far apart: ask for the next ones' lines ahead of their turn.
        if (i + 4 < _changedObjects.size()) __builtin_prefetch(_changedObjects[i + 4]);
        const GameObject* object = _changedObjects[i];
        _syncBatch.clear();
        _index.CollectSubtree(*object, _syncBatch);
        for (ColliderProxy* proxy : _syncBatch) Defer(*proxy);
    }
    _syncBatch.clear();
    const LayerMask due = _pendingLayers & mask;
    if (due == NO_LAYERS) return;
    for (std::size_t layer = 0; layer < _pendingByLayer.size(); ++layer) {
        if (!MaskContains(due, static_cast<int>(layer))) continue;
        auto& pending = _pendingByLayer[layer];
        // Only this layer's bit is cleared, as the proxy may still wait in the list of a layer
        // that is not due.
        for (ColliderProxy* proxy : pending) proxy->PendingLayers() &= ~LayerBit(static_cast<int>(layer));
        _syncBatch.insert(_syncBatch.end(), pending.begin(), pending.end());
        pending.clear();
    }
    _pendingLayers &= ~due;
    // In slot order, as when every collider was synced: re-filtered colliders rejoin Bullet, and moved ones
    // form their pairs, in that order. A bit per slot sorts them, once each, without comparing.
    _batchSlots.resize((_colliders.size() + SLOTS_PER_WORD - 1) / SLOTS_PER_WORD, 0);
    // A collider filed under two due layers is in the batch twice but sets the same bit twice, so
    // it comes out once. The size is rounded up: 65 colliders need two words.
    for (const ColliderProxy* proxy : _syncBatch)
        _batchSlots[proxy->Slot() / SLOTS_PER_WORD] |= std::uint64_t{1} << (proxy->Slot() % SLOTS_PER_WORD);
    _syncBatch.clear();
    // Takes the lowest set bit, then clears it: binary 1010 gives slot 1, then slot 3. Each word
    // is set to zero as it is read, which the next call depends on, because resize fills only the
    // words it adds.
    for (std::size_t word = 0; word < _batchSlots.size(); ++word)
        for (std::uint64_t bits = std::exchange(_batchSlots[word], 0); bits != 0; bits &= bits - 1)
            _syncBatch.push_back(
                _colliders[word * SLOTS_PER_WORD + static_cast<std::size_t>(std::countr_zero(bits))].get());
    // Each collider is prefetched in two stages, six places and then three places before its turn.
    // The checks keep the look-ahead within the batch near its end.
    for (std::size_t i = 0; i < _syncBatch.size(); ++i) {
        if (i + 6 < _syncBatch.size()) _syncBatch[i + 6]->PrefetchSync(0);
        if (i + 3 < _syncBatch.size()) _syncBatch[i + 3]->PrefetchSync(1);
        SyncCollider(*_syncBatch[i]);
    }
    _syncBatch.clear();
}

// Counts list entries, not colliders: one that is filed under two layers counts twice. Objects
// whose changes have not yet been taken from the world are not included.
std::size_t PhysicsWorld::PendingSyncCount() const {
    std::size_t count = 0;
    for (const auto& pending : _pendingByLayer) count += pending.size();
    return count;
}

// Nothing is synced here. The proxy is marked and filed, so several changes in a row cost one sync
// when a query or step next needs the layer.
void PhysicsWorld::ColliderChanged(Collider& collider) {
    ColliderProxy* proxy = collider._proxy;
    if (proxy == nullptr) return;
    proxy->MarkValuesChanged();
    Defer(*proxy);
}

void PhysicsWorld::PhysicsStep(float fixedDeltaTime) {
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(fixedDeltaTime > 0.f)) return;
    SyncChanges(ALL_LAYERS);
    std::vector<PendingSweep> sweeps;
    // Must come after the sync, which finds the moved colliders, and before CollectBodySweeps,
    // which starts from the step transforms stored here.
    CollectKinematicSweeps(sweeps);
    PrepareBodies(fixedDeltaTime);
    // With zero substeps allowed, Bullet advances by the given time in a single step and keeps no
    // time remainder of its own.
    _dynamics->stepSimulation(fixedDeltaTime, 0, fixedDeltaTime);
    for (BodyProxy* body : _simulatedBodies) body->AfterStep();
    CollectBodySweeps(sweeps);
    // Manifolds are observed before sweeps, so for a pair found by both, the manifold's point and
    // normal reach the tracker first.
    ObserveManifolds();
    RunSweeps(sweeps);
    ContactReporter::Deliver(_tracker->Collect());
}

// The slot is the proxy's index in _colliders and may change later, while the id is never handed
// out again. Sync must run before AddToWorld, which reads the layer from the proxy's info. The
// attachment comes last and puts the collider into Bullet anew if it belongs to a registered body.
void PhysicsWorld::Register(Collider& collider) {
    if (collider._proxy != nullptr) return;
    auto owned = std::make_unique<ColliderProxy>(collider, _nextId++);
    ColliderProxy& proxy = *owned;
    proxy.SetSlot(_colliders.size());
    _colliders.push_back(std::move(owned));
    collider._proxy = &proxy;
    _index.Add(proxy);
    proxy.Sync();
    MarkMoved(proxy);  // its place at the next step is where it starts
    _roster.Place(proxy);
    AddToWorld(proxy);
    UpdateAttachment(proxy);
}

// Takes the proxy out of every list that points to it before the last line frees it.
void PhysicsWorld::Unregister(Collider& collider) {
    ColliderProxy* proxy = collider._proxy;
    if (proxy == nullptr) return;
    collider._proxy = nullptr;
    _index.Remove(*proxy);
    _roster.Remove(*proxy);
    for (std::size_t layer = 0; layer < _pendingByLayer.size(); ++layer)
        if (MaskContains(proxy->PendingLayers(), static_cast<int>(layer)))
            std::erase(_pendingByLayer[layer], proxy);
    if (proxy->MovedSinceStep()) std::erase(_movedSinceStep, proxy);
    _tracker->Forget(*proxy);
    if (proxy->Body()) {
        proxy->Body()->Detach(*proxy);
        MarkDue(*proxy->Body());
    }
    RemoveFromWorld(*proxy);
    // The last collider fills the gap, so removal moves only one: with ten colliders, removing
    // slot 4 gives slot 9's collider the number 4. Removing the last one swaps it with itself.
    // Slot order therefore stops being registration order after a removal.
    const std::size_t slot = proxy->Slot();
    std::swap(_colliders[slot], _colliders.back());
    _colliders[slot]->SetSlot(slot);
    _colliders.pop_back();
}

void PhysicsWorld::Register(Rigidbody& body) {
    if (body._proxy != nullptr) return;
    _bodies.push_back(std::make_unique<BodyProxy>(body, *_dynamics, _nextBodyOrder++));
    BodyProxy& proxy = *_bodies.back();
    // Set before UpdateAttachments, which finds the body through this pointer.
    body._proxy = &proxy;
    proxy.SetSimulated(!body._isKinematic);
    // A new body has the highest order number so far, so adding it at the end keeps the list
    // sorted.
    if (proxy.IsSimulated()) _simulatedBodies.push_back(&proxy);
    MarkDue(proxy);
    UpdateAttachments(body.gameObject());
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    BodyProxy* proxy = body._proxy;
    if (proxy == nullptr) return;
    // Cleared first, so that UpdateAttachment no longer finds this body and detaches its
    // colliders.
    body._proxy = nullptr;
    // A copy, because detaching changes the body's own list during the loop.
    const auto attached = proxy->Colliders();  // their nearest body is gone: attach them anew
    for (ColliderProxy* collider : attached) UpdateAttachment(*collider);
    // Detaching marks the body due again, so its entry can only be removed after the loop above.
    if (proxy->Due()) std::erase(_dueBodies, proxy);
    if (proxy->IsSimulated()) std::erase(_simulatedBodies, proxy);
    std::erase_if(_bodies, [&](const auto& owned) { return owned.get() == proxy; });
}

void PhysicsWorld::BodySettingsChanged(Rigidbody& body) {
    BodyProxy* proxy = body._proxy;
    if (proxy == nullptr) return;
    // Equal values mean that the body has switched between simulated and kinematic. The new state
    // is set before the colliders are attached anew, as UpdateAttachment compares it with the
    // state each collider holds.
    if (proxy->IsSimulated() == body._isKinematic) {
        proxy->SetSimulated(!body._isKinematic);
        const auto attached = proxy->Colliders();
        for (ColliderProxy* collider : attached) UpdateAttachment(*collider);
        proxy->MarkShapeDirty();
        if (proxy->IsSimulated()) {
            // Goes back to its place by registration order, which PrepareBodies follows: with
            // orders 1, 4 and 7 in the list, a body of order 5 goes between 4 and 7.
            const auto later = std::upper_bound(
                _simulatedBodies.begin(), _simulatedBodies.end(), proxy,
                [](const BodyProxy* a, const BodyProxy* b) { return a->Order() < b->Order(); });
            _simulatedBodies.insert(later, proxy);
        } else {
            std::erase(_simulatedBodies, proxy);
        }
    }
    proxy->ApplySettings();
    MarkDue(*proxy);
}

// The flag tells whether the body is in _dueBodies, so the two must change together; this keeps
// the body from being listed twice.
void PhysicsWorld::MarkDue(BodyProxy& body) {
    if (body.Due()) return;
    body.SetDue(true);
    _dueBodies.push_back(&body);
}

void PhysicsWorld::MarkMoved(ColliderProxy& proxy) {
    if (proxy.MovedSinceStep()) return;
    proxy.SetMovedSinceStep(true);
    _movedSinceStep.push_back(&proxy);
}

void PhysicsWorld::PrepareBodies(float deltaTime) {
    // After the swap, MarkDue adds to the other, empty list, so a body that stays due is queued
    // for the next step and not for this loop. Its flag is cleared first, or MarkDue would return
    // without adding it.
    _preparing.swap(_dueBodies);
    for (BodyProxy* body : _preparing) {
        body->SetDue(false);
        if (body->IsSimulated()) continue;  // with the others below
        body->BeforeStep(deltaTime);
        if (body->StaysDue()) MarkDue(*body);
    }
    _preparing.clear();
    // At every step, in the order they came in: a layer change or a new shape puts them back into Bullet's
    // world in that order. A kinematic body's measure touches nothing of Bullet's.
    for (BodyProxy* body : _simulatedBodies) body->BeforeStep(deltaTime);
}

// Applies one collider's changes to Bullet, doing only what the sync result calls for. The
// attachment is settled before the collider is filtered again, so that its pairs form under the
// right body.
void PhysicsWorld::SyncCollider(ColliderProxy& proxy) {
    const ColliderProxy::SyncResult result = proxy.Sync();
    if (result.moved) MarkMoved(proxy);
    if ((result.poseRead || result.filterChanged) && proxy.Body()) MarkDue(*proxy.Body());
    if (result.parentsChanged) UpdateAttachment(proxy);
    if (result.filterChanged) {
        _roster.Place(proxy);
        Refilter(proxy);
    } else if (result.shapeChanged && proxy.InWorld()) {
        // The pairs stay, but the collision algorithms cached for them were made for the old shape
        // and are dropped. A re-filtered collider needs no such cleaning, since leaving the world
        // removes its pairs.
        _broadphase->getOverlappingPairCache()->cleanProxyFromPairs(proxy.Object().getBroadphaseHandle(),
                                                                    _dispatcher.get());
    }
    // Bullet's broadphase works from stored boxes, so the box is renewed now for queries made
    // before the next step.
    if ((result.moved || result.shapeChanged) && proxy.InWorld())
        _dynamics->updateSingleAabb(&proxy.Object());
    if ((result.shapeChanged || result.filterChanged) && proxy.Body()) proxy.Body()->MarkShapeDirty();
}

void PhysicsWorld::UpdateAttachment(ColliderProxy& proxy) {
    const Rigidbody* rigidbody = proxy.Owner().AttachedRigidbody();
    BodyProxy* body = rigidbody ? rigidbody->_proxy : nullptr;
    const bool simulated = body != nullptr && body->IsSimulated();
    // The body alone is not enough to compare: when it turns kinematic or simulated, the collider
    // keeps the same body but its own simulated state is out of date.
    if (body == proxy.Body() && simulated == proxy.Info().Simulated) return;
    if (proxy.Body() != nullptr && proxy.Body() != body) {
        proxy.Body()->Detach(proxy);
        MarkDue(*proxy.Body());
    }
    if (body != nullptr) {
        body->Attach(proxy);
        MarkDue(*body);
    }
    proxy.SetBody(body, simulated);
    Refilter(proxy);
}

void PhysicsWorld::UpdateAttachments(GameObject& root) {
    for (Collider* collider : root.GetComponentsInChildren<Collider>(true))
        if (collider->_proxy != nullptr) UpdateAttachment(*collider->_proxy);
}

void PhysicsWorld::AddToWorld(ColliderProxy& proxy) {
    if (proxy.InWorld()) return;
    // The layer is the broadphase group and the layers it touches the mask: a layer that does not touch
    // itself gets a tree of its own in the broadphase, which its members never walk.
    const int layer = proxy.Info().Layer;
    _dynamics->addCollisionObject(&proxy.Object(), static_cast<int>(LayerBit(layer)),
                                  static_cast<int>(_layers.Row(layer)));
    proxy.SetInWorld(true);
}

void PhysicsWorld::RemoveFromWorld(ColliderProxy& proxy) {
    if (!proxy.InWorld()) return;
    _dynamics->removeCollisionObject(&proxy.Object());
    proxy.SetInWorld(false);
}

void PhysicsWorld::Refilter(ColliderProxy& proxy) {
    // Bullet asks the pair filter only when a pair is formed: join the world anew.
    if (!proxy.InWorld()) return;
    RemoveFromWorld(proxy);
    AddToWorld(proxy);
}

void PhysicsWorld::CollectKinematicSweeps(std::vector<PendingSweep>& sweeps) {
    // A collider that kept still since the last step is where it was then: it has nothing to sweep.
    const std::size_t first = sweeps.size();
    for (ColliderProxy* mover : _movedSinceStep) {
        ColliderProxy& proxy = *mover;
        proxy.SetMovedSinceStep(false);
        const btTransform& now = proxy.WorldTransform();
        const BodyProxy* body = proxy.Body();
        // Only continuous kinematic bodies are swept here. A newly registered collider has no
        // earlier pose, so its first step merely records one.
        if (body != nullptr && !body->IsSimulated() && body->ContinuousCollision() &&
            proxy.HasStepTransform()) {
            // Only the distance between origins counts, so turning in place causes no sweep. With
            // a smallest half extent of 0.5, a move must exceed 0.25.
            const float moved = static_cast<float>((now.getOrigin() - proxy.StepOrigin()).length());
            if (moved > proxy.MinHalfExtent() * SWEEP_FRACTION)
                sweeps.push_back({&proxy, proxy.StepTransform(), now});
        }
        // Stored for every moved collider, swept or not, because it is the start of the next
        // sweep, also for colliders of simulated bodies.
        proxy.KeepStepTransform();
    }
    _movedSinceStep.clear();
    // In slot order, as when every collider was looked at: the first sweep to meet a pair gives its contact.
    std::sort(sweeps.begin() + static_cast<std::ptrdiff_t>(first), sweeps.end(),
              [](const PendingSweep& a, const PendingSweep& b) { return a.mover->Slot() < b.mover->Slot(); });
}

void PhysicsWorld::CollectBodySweeps(std::vector<PendingSweep>& sweeps) {
    for (const BodyProxy* body : _simulatedBodies) {
        if (!body->ContinuousCollision()) continue;
        const btTransform& before = body->PreStepTransform();
        const btTransform after = body->WorldTransform();
        const float moved = static_cast<float>((after.getOrigin() - before.getOrigin()).length());
        if (!(moved > body->MinHalfExtent() * SWEEP_FRACTION)) continue;
        // The body's motion in world space, applied to each collider's pose before the step.
        // Without rotation, a body going from x = 2 to x = 5 carries a collider from x = 3 to x =
        // 6.
        const btTransform motion = after * before.inverse();
        for (ColliderProxy* collider : body->Colliders())
            sweeps.push_back({collider, collider->StepTransform(), motion * collider->StepTransform()});
    }
}

void PhysicsWorld::ObserveManifolds() {
    const int count = _dispatcher->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* manifold = _dispatcher->getManifoldByIndexInternal(i);
        const int points = manifold->getNumContacts();
        // Bullet keeps a manifold for pairs whose boxes overlap, even when the shapes have no
        // contact point.
        if (points == 0) continue;
        const ProxyInfo* a = InfoOf(manifold->getBody0());
        const ProxyInfo* b = InfoOf(manifold->getBody1());
        if (a == nullptr || b == nullptr || a->Collider == nullptr || b->Collider == nullptr) continue;
        // Distances are negative where shapes overlap, so the smallest is the deepest: of 0.01,
        // -0.02 and 0.003, the second is chosen.
        int deepest = 0;
        for (int p = 1; p < points; ++p)
            if (manifold->getContactPoint(p).getDistance() < manifold->getContactPoint(deepest).getDistance())
                deepest = p;
        const btManifoldPoint& point = manifold->getContactPoint(deepest);
        // The deepest point decides for the whole manifold. At a distance of 0.01 a new pair is
        // ignored, while a pair already touching is observed again, so contacts do not flicker
        // around the limit.
        if (point.getDistance() > CONTACT_ENTER_DISTANCE && !_tracker->IsTouching(*a->Collider, *b->Collider))
            continue;
        const btVector3 middle = (point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f;
        // Bullet's normal on B points towards A, and A is passed first. RunSweeps keeps the same
        // order: the normal faces the mover, which is passed first.
        _tracker->Observe(*a->Collider, *b->Collider, ToVec3(middle), ToVec3(point.m_normalWorldOnB));
    }
}

void PhysicsWorld::RunSweeps(const std::vector<PendingSweep>& sweeps) {
    std::vector<SweepHit> hits;
    for (const PendingSweep& sweep : sweeps) {
        hits.clear();
        _queries->SweepMover(*sweep.mover, sweep.from, sweep.to, hits);
        for (const SweepHit& hit : hits) _tracker->Observe(*sweep.mover, *hit.Other, hit.Point, hit.Normal);
    }
}

}  // namespace engine

/*
 * Keeps a Bullet collision object in step with a collider component. Sync compares the stored pose
 * chain, layer and, when marked, the collider's values with the current ones, updates what differs
 * and reports it in its result. The shape is rebuilt only for a new scale or new shape values, and
 * the flags only for a new layer or trigger setting. The proxy owns both the Bullet object and its
 * share of the shape.
 */
#include "Engine/Physics/ColliderProxy.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/MathUtil.h"

#include <cmath>

namespace engine {

namespace {
bool IsFinite(const ColliderPose& pose) {
    return math::IsFinite(pose.Position) && math::IsFinite(pose.Scale) && std::isfinite(pose.Rotation.w) &&
           std::isfinite(pose.Rotation.x) && std::isfinite(pose.Rotation.y) && std::isfinite(pose.Rotation.z);
}
}  // namespace

ColliderProxy::ColliderProxy(Collider& collider, std::uint32_t id) : _collider(&collider), _id(id) {
    _info.Kind = ProxyKind::Collider;
    _info.Collider = this;
    _info.Object = &collider.gameObject();
    _info.Layer = collider.gameObject().Layer();
    _info.IsTrigger = collider.IsTrigger();
    // Bullet keeps the address of this member, so the proxy must stay where it is in memory.
    _object.setUserPointer(&_info);
    // Moved by code, never by the solver; always awake so that pairs of them are checked.
    _object.setActivationState(DISABLE_DEACTIVATION);
    UpdateFlags();
}

ColliderProxy::SyncResult ColliderProxy::Sync() {
    SyncResult result;
    const bool valuesMayHaveChanged = _valuesChanged;
    _valuesChanged = false;
    const GameObject& object = *_info.Object;
    bool centerChanged = false;
    if (valuesMayHaveChanged) {
        centerChanged = _collider->Center() != _center;
        _center = _collider->Center();
    }
    const bool poseStale = !_chain.Matches(object);
    // A collider's first sync finds no pose stored, and its values marked changed.
    if (poseStale || centerChanged || !_shape) {
        result.poseRead = true;
        // Asked before Store, which overwrites the chain it compares with.
        result.parentsChanged = poseStale && !_chain.SameParents(object);
        _chain.Store(object);
        const ColliderPose pose = Collider::PoseOf(object.transform(), _center);
        // A pose with NaN or infinity is dropped and the last good one stays. As the chain is
        // already stored, the pose is not read again until something changes.
        if (IsFinite(pose) && math::IsFinite(_center)) {
            // The scale is built into the shape, so moving or turning the object keeps the shape
            // and a new scale needs another.
            const bool scaled = pose.Scale != _pose.Scale;
            _pose = pose;
            result.moved = true;
            result.shapeChanged = scaled;
        }
    }
    if (valuesMayHaveChanged && (!_shape || _collider->ShapeValues() != _shapeValues))
        result.shapeChanged = true;
    // Runs after the pose is taken over, because the shape is built at _pose.Scale.
    if (result.shapeChanged) RebuildShape();
    if (result.moved) _object.setWorldTransform(ToBullet(_pose.Position, _pose.Rotation));
    if (object.Layer() != _info.Layer ||
        (valuesMayHaveChanged && _collider->IsTrigger() != _info.IsTrigger)) {
        _info.Layer = object.Layer();
        _info.IsTrigger = _collider->IsTrigger();
        UpdateFlags();
        result.filterChanged = true;
    }
    return result;
}

void ColliderProxy::PrefetchSync(int stage) const {
    if (stage == 0) {
        const auto* first = reinterpret_cast<const char*>(this);
        for (std::size_t offset = 0; offset < sizeof(ColliderProxy); offset += 64)
            __builtin_prefetch(first + offset);
        return;
    }
    // Stage 1 reads the proxy's own fields to find these addresses, so it pays off only once the
    // lines asked for in stage 0 have arrived.
    const GameObject& object = *_info.Object;
    __builtin_prefetch(&object);
    __builtin_prefetch(&object.transform());
    __builtin_prefetch(_object.getBroadphaseHandle());
    __builtin_prefetch(_shape.get());
}

bool ColliderProxy::IsDying() const {
    // A parent's destruction counts too, so the walk goes up to the root.
    for (const GameObject* node = &_collider->gameObject(); node != nullptr; node = node->Parent())
        if (node->IsDestroyRequested() || node->IsDestroyed()) return true;
    return _collider->IsDestroyRequested() || _collider->IsDestroyed();
}

void ColliderProxy::SetBody(BodyProxy* body, bool simulated) {
    _body = body;
    // The body is kept twice: _info is what Bullet's user pointer leads to, so both must change
    // together.
    _info.Body = body;
    _info.Simulated = simulated;
}

void ColliderProxy::RebuildShape() {
    _shapeValues = _collider->ShapeValues();
    _shape = std::shared_ptr<btConvexShape>(_collider->CreateShape(_pose.Scale));
    _minHalfExtent = _collider->MinHalfExtent(_pose.Scale);
    // Bullet holds a bare pointer, so _shape must keep the shape alive for as long as it is set
    // here.
    _object.setCollisionShape(_shape.get());
}

void ColliderProxy::UpdateFlags() {
    // The flags are built from nothing each time, so clearing the trigger setting also clears its
    // flag. A trigger still gets contacts, but Bullet applies no push for them.
    int flags = btCollisionObject::CF_KINEMATIC_OBJECT;
    if (_info.IsTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    _object.setCollisionFlags(flags);
}

}  // namespace engine

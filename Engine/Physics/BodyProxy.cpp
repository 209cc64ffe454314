/*
 * Mirrors one Rigidbody into Bullet. A Bullet body exists only while the proxy is simulated;
 * otherwise the proxy just measures how fast its object is being moved. BeforeStep brings changes
 * of layer, pose and colliders into the body, and AfterStep writes the resulting pose back to the
 * object. _chain remembers the pose both sides last agreed on, which is how a move from outside is
 * told from the body's own. Collider changes only mark the shape dirty, and RebuildShape then
 * swaps it while the body is out of the world.
 */
#include "Engine/Physics/BodyProxy.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Physics/ColliderProxy.h"
#include "Engine/Physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
bool NearlyEqual(const btTransform& a, const btTransform& b) {
    constexpr btScalar POSITION_TOLERANCE2 = 1e-8f;
    constexpr btScalar ROTATION_TOLERANCE = 1e-6f;
    if ((a.getOrigin() - b.getOrigin()).length2() > POSITION_TOLERANCE2) return false;
    return std::abs(a.getRotation().dot(b.getRotation())) > 1.f - ROTATION_TOLERANCE;
}
// One NaN or infinity would spread through later calculations, so poses are checked in both
// directions.
bool IsFinite(const btTransform& t) {
    const btVector3& o = t.getOrigin();
    const btQuaternion q = t.getRotation();
    return std::isfinite(o.x()) && std::isfinite(o.y()) && std::isfinite(o.z()) && std::isfinite(q.w()) &&
           std::isfinite(q.x()) && std::isfinite(q.y()) && std::isfinite(q.z());
}
}  // namespace

// Creates no Bullet body yet; SetSimulated does. Bullet needs a shape even for a body without
// colliders, which is what the tiny sphere is for. _info points back at this proxy, so the proxy
// must stay at its address.
BodyProxy::BodyProxy(Rigidbody& owner, btDiscreteDynamicsWorld& world, std::uint64_t sequence)
    : _object(&owner.gameObject()),
      _measuredVelocity(owner._measuredVelocity),
      _continuousCollision(owner._continuousCollision),
      _sequence(sequence),
      _owner(&owner),
      _world(world),
      _placeholder(std::make_unique<btSphereShape>(0.01f)) {
    _info.Kind = ProxyKind::Body;
    _info.Body = this;
    _info.Object = &owner.gameObject();
    _info.Layer = owner.gameObject().Layer();
}

// Hands both velocities back to the owner, which therefore must outlive the proxy.
BodyProxy::~BodyProxy() {
    SetSimulated(false);
    _owner->_measuredVelocity = _measuredVelocity;
}

void BodyProxy::SetSimulated(bool simulated) {
    if (simulated == IsSimulated()) return;
    // Forgets the last position, or the first measured velocity after a switch would span the
    // whole simulated time.
    _hasLastPosition = false;
    _moving = false;
    if (!simulated) {
        // Saved while the body still exists; LinearVelocity reads it from the owner afterwards,
        // and the next body starts with it.
        _owner->_velocity = LinearVelocity();
        // The body leaves the world before it is freed, and the shapes it points to go after it.
        // The attached colliders stay listed for the next time.
        RemoveFromWorld();
        _body.reset();
        _compound.reset();
        _childShapes.clear();
        _childTransforms.clear();
        _solids.clear();
        _info.Solid = false;
        return;
    }
    // Without a motion state, poses are exchanged directly in BeforeStep and AfterStep.
    btRigidBody::btRigidBodyConstructionInfo construction(_owner->_mass, nullptr, _placeholder.get());
    _body = std::make_unique<btRigidBody>(construction);
    _body->setUserPointer(&_info);
    _body->setActivationState(DISABLE_DEACTIVATION);
    const btTransform start = ObjectTransform();
    _body->setWorldTransform(start);
    _body->setInterpolationWorldTransform(start);
    _body->setLinearVelocity(ToBullet(_owner->_velocity));
    _chain.Store(_owner->gameObject());
    _info.Layer = _object->Layer();  // not followed while it was kinematic
    _preStep = start;
    _info.Solid = false;
    // The body starts on the placeholder and gets its real shape in the next BeforeStep.
    _shapeDirty = true;
    // Must precede ApplySettings, because adding a body gives it the world's gravity.
    AddToWorld();
    ApplySettings();
}

Vec3 BodyProxy::LinearVelocity() const {
    return _body ? ToVec3(_body->getLinearVelocity()) : _owner->_velocity;
}

void BodyProxy::SetLinearVelocity(const Vec3& velocity) {
    if (!_body) return;
    _body->setLinearVelocity(ToBullet(velocity));
    _body->activate(true);
}

// Inertia and sweep size depend on the shape, so RebuildShape calls this again after each swap.
void BodyProxy::ApplySettings() {
    _continuousCollision = _owner->_continuousCollision;
    if (!_body) return;
    const Rigidbody& rb = *_owner;
    btVector3 inertia(0.f, 0.f, 0.f);
    // Bullet reads zero inertia as unable to turn, which is what a frozen rotation needs.
    if (!rb._freezeRotation) _body->getCollisionShape()->calculateLocalInertia(rb._mass, inertia);
    _body->setMassProps(rb._mass, inertia);
    _body->setAngularFactor(rb._freezeRotation ? 0.f : 1.f);
    if (rb._freezeRotation) _body->setAngularVelocity(btVector3(0.f, 0.f, 0.f));
    _body->updateInertiaTensor();

    int flags = _body->getFlags();
    if (rb._useGravity) {
        _body->setFlags(flags & ~BT_DISABLE_WORLD_GRAVITY);
        _body->setGravity(_world.getGravity());
    } else {
        // The flag keeps Bullet from restoring the world's gravity when the body is added again.
        _body->setFlags(flags | BT_DISABLE_WORLD_GRAVITY);
        _body->setGravity(btVector3(0.f, 0.f, 0.f));
    }

    // Bullet sweeps only convex shapes; the physics world sweeps the colliders for contacts in any case.
    const btCollisionShape* shape = _body->getCollisionShape();
    // The placeholder is convex too, hence the test for Solid. A smallest half extent of 0.5 makes
    // Bullet sweep a 0.45 sphere once a step moves the body more than 0.5; a threshold of 0 turns
    // sweeping off.
    if (rb._continuousCollision && _info.Solid && shape->isConvex()) {
        float smallest = std::numeric_limits<float>::infinity();
        for (const ColliderProxy* solid : _solids) smallest = std::min(smallest, solid->MinHalfExtent());
        _body->setCcdMotionThreshold(smallest);
        _body->setCcdSweptSphereRadius(smallest * 0.9f);
    } else {
        _body->setCcdMotionThreshold(0.f);
    }
}

void BodyProxy::Attach(ColliderProxy& collider) {
    if (std::find(_colliders.begin(), _colliders.end(), &collider) == _colliders.end())
        _colliders.push_back(&collider);
    _hasColliders = true;
    _shapeDirty = true;
}

void BodyProxy::Detach(ColliderProxy& collider) {
    std::erase(_colliders, &collider);
    _hasColliders = !_colliders.empty();
    if (std::find(_solids.begin(), _solids.end(), &collider) != _solids.end()) {
        // The shape still names the collider's Bullet shape: drop it before the collider goes.
        _shapeDirty = true;
        if (_body) RebuildShape();
    }
    _shapeDirty = true;
}

void BodyProxy::BeforeStep(float deltaTime) {
    const GameObject& object = *_object;
    if (!_body) {  // its layer matters once it is simulated
        const Vec3 position = object.transform().Position();
        // A move of 0.2 within 0.02 seconds gives a speed of 10. The first call has nothing to
        // compare with, so it only records the position and counts as moving.
        if (_hasLastPosition && deltaTime > 0.f) _measuredVelocity = (position - _lastPosition) / deltaTime;
        _moving = !_hasLastPosition || _measuredVelocity != Vec3(0.f);
        _lastPosition = position;
        _hasLastPosition = true;
        return;
    }
    if (object.Layer() != _info.Layer) {
        _info.Layer = object.Layer();
        // Leaving and re-entering the world drops the overlap pairs Bullet had kept, so they are
        // found afresh under the new layer.
        RemoveFromWorld();
        AddToWorld();
    }
    // A mismatch means the object was moved from outside since the last store. The body jumps
    // there and keeps its velocity.
    if (!_chain.Matches(object)) {
        const btTransform moved = ObjectTransform();
        if (IsFinite(moved)) {
            _body->setWorldTransform(moved);
            _body->setInterpolationWorldTransform(moved);
        }
        _chain.Store(object);
    }
    // Follows the pose update, because collider poses are compared relative to the body; earlier,
    // a move of the whole object would look like shifted colliders.
    if (_shapeDirty || ChildPosesChanged()) RebuildShape();
    _preStep = _body->getWorldTransform();
}

void BodyProxy::AfterStep() {
    if (!_body) return;
    const btTransform& pose = _body->getWorldTransform();
    // A broken pose is not written back, so the object stays at its last good place.
    if (!IsFinite(pose)) return;
    GameObject& object = _owner->gameObject();
    object.transform().SetPosition(ToVec3(pose.getOrigin()));
    if (!_owner->_freezeRotation) object.transform().SetRotation(glm::normalize(ToQuat(pose.getRotation())));
    // Stored after writing, so the next BeforeStep doesn't take the body's own motion for an
    // outside move.
    _chain.Store(object);
}

btTransform BodyProxy::WorldTransform() const {
    return _body ? _body->getWorldTransform() : ObjectTransform();
}

// Counts triggers as well, and returns infinity without colliders.
float BodyProxy::MinHalfExtent() const {
    float smallest = std::numeric_limits<float>::infinity();
    for (const ColliderProxy* collider : _colliders) smallest = std::min(smallest, collider->MinHalfExtent());
    return smallest;
}

btTransform BodyProxy::ObjectTransform() const {
    const Transform& t = _owner->gameObject().transform();
    return ToBullet(t.Position(), t.Rotation());
}

// Builds the new shape completely before touching the body. The old shapes are released only once
// the body points at the new one.
void BodyProxy::RebuildShape() {
    _shapeDirty = false;
    std::vector<ColliderProxy*> solids;
    for (ColliderProxy* collider : _colliders)
        if (!collider->Info().IsTrigger && collider->Shape()) solids.push_back(collider);

    // Colliders are placed relative to the body: without rotation, a body at x = 5 and a collider
    // at x = 7 give an offset of 2.
    const btTransform toBody = _body->getWorldTransform().inverse();
    std::vector<std::shared_ptr<btConvexShape>> shapes;
    std::vector<btTransform> transforms;
    for (ColliderProxy* solid : solids) {
        shapes.push_back(solid->Shape());
        transforms.push_back(toBody * solid->WorldTransform());
    }

    std::unique_ptr<btCompoundShape> compound;
    btCollisionShape* shape = _placeholder.get();
    // A lone collider at the body's origin is used directly; an offset one needs a compound to
    // hold its offset.
    if (solids.size() == 1 && NearlyEqual(transforms[0], btTransform::getIdentity())) {
        shape = shapes[0].get();  // convex, so Bullet can sweep it
    } else if (!solids.empty()) {
        compound = std::make_unique<btCompoundShape>(false, static_cast<int>(solids.size()));
        for (std::size_t i = 0; i < solids.size(); ++i)
            compound->addChildShape(transforms[i], shapes[i].get());
        shape = compound.get();
    }

    RemoveFromWorld();
    _body->setCollisionShape(shape);
    _compound = std::move(compound);
    // The compound holds only raw pointers, so these shares keep the child shapes alive.
    _childShapes = std::move(shapes);
    _childTransforms = std::move(transforms);
    _solids = std::move(solids);
    _info.Solid = !_solids.empty();
    AddToWorld();
    ApplySettings();
}

// Detects colliders shifted within the object since the last rebuild, which set no dirty flag
// here.
bool BodyProxy::ChildPosesChanged() const {
    const btTransform toBody = _body->getWorldTransform().inverse();
    for (std::size_t i = 0; i < _solids.size(); ++i)
        if (!NearlyEqual(toBody * _solids[i]->WorldTransform(), _childTransforms[i])) return true;
    return false;
}

// Like RemoveFromWorld, it checks the current state first, so repeated calls do no harm.
void BodyProxy::AddToWorld() {
    if (_body && !_body->isInWorld())
        _world.addRigidBody(_body.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
}

void BodyProxy::RemoveFromWorld() {
    if (_body && _body->isInWorld()) _world.removeRigidBody(_body.get());
}

}  // namespace engine

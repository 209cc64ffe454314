#include "Engine/Physics/PhysicsWorld.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Rigidbody.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {
// Slab test of a ray against a box; the entry distance, 0 when starting inside.
bool RayBox(const Vec3& origin, const Vec3& direction, const Bounds& box, float& distance) {
    float tMin = 0.f;
    float tMax = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < 1e-8f) {
            if (origin[axis] < box.Min[axis] || origin[axis] > box.Max[axis]) return false;
            continue;
        }
        float t1 = (box.Min[axis] - origin[axis]) / direction[axis];
        float t2 = (box.Max[axis] - origin[axis]) / direction[axis];
        if (t1 > t2) std::swap(t1, t2);
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return false;
    }
    distance = tMin;
    return true;
}

template <class T>
void Prune(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& ref) { return !ref; });
}
}  // namespace

void PhysicsWorld::Register(Collider& collider) {
    if (std::find(_colliders.begin(), _colliders.end(), &collider) == _colliders.end())
        _colliders.emplace_back(&collider);
}
void PhysicsWorld::Unregister(Collider& collider) {
    std::erase_if(_colliders,
                  [&collider](const Ref<Collider>& ref) { return !ref || ref.Get() == &collider; });
}
void PhysicsWorld::Register(Rigidbody& body) {
    if (std::find(_bodies.begin(), _bodies.end(), &body) == _bodies.end()) _bodies.emplace_back(&body);
}
void PhysicsWorld::Unregister(Rigidbody& body) {
    std::erase_if(_bodies, [&body](const Ref<Rigidbody>& ref) { return !ref || ref.Get() == &body; });
}

bool PhysicsWorld::Usable(const Collider& collider) {
    return !collider.IsDead() && collider.IsActiveAndEnabled() && !collider.gameObject().IsDestroyRequested();
}

bool PhysicsWorld::Overlaps(const Collider& a, const Collider& b) {
    if (a.Shape == ColliderShape::Sphere && b.Shape == ColliderShape::Sphere) {
        const float r = a.WorldRadius() + b.WorldRadius();
        const Vec3 d = a.WorldCenter() - b.WorldCenter();
        return glm::dot(d, d) <= r * r;
    }
    if (a.Shape == ColliderShape::Sphere || b.Shape == ColliderShape::Sphere) {
        const Collider& sphere = a.Shape == ColliderShape::Sphere ? a : b;
        const Collider& box = a.Shape == ColliderShape::Sphere ? b : a;
        const Vec3 center = sphere.WorldCenter();
        const Vec3 d = box.GetBounds().ClosestPoint(center) - center;
        return glm::dot(d, d) <= sphere.WorldRadius() * sphere.WorldRadius();
    }
    return a.GetBounds().Intersects(b.GetBounds());
}

bool PhysicsWorld::Sweep(const Vec3& origin, const Vec3& direction, const Vec3& halfExtents, RaycastHit& hit,
                         float maxDistance, LayerMask mask) const {
    const float length = glm::length(direction);
    if (length < 1e-8f) return false;
    const Vec3 dir = direction / length;
    bool found = false;
    float best = maxDistance;
    for (const Ref<Collider>& ref : _colliders) {
        Collider* collider = ref.Get();
        if (collider == nullptr || !Usable(*collider) || collider->IsTrigger) continue;
        if (!mask.Contains(collider->gameObject().Layer())) continue;
        Bounds box = collider->GetBounds();
        box.Min -= halfExtents;
        box.Max += halfExtents;
        float distance = 0.f;
        if (RayBox(origin, dir, box, distance) && distance <= best) {
            best = distance;
            found = true;
            hit.collider = collider;
            hit.distance = distance;
            hit.point = collider->ClosestPointOnBounds(origin + dir * distance);
        }
    }
    return found;
}

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                           LayerMask mask) const {
    return Sweep(origin, direction, Vec3(0.f), hit, maxDistance, mask);
}

bool PhysicsWorld::BoxCast(const Vec3& center, const Vec3& halfExtents, const Vec3& direction,
                           RaycastHit& hit, const Quat& /*orientation*/, float maxDistance,
                           LayerMask mask) const {
    return Sweep(center, direction, halfExtents, hit, maxDistance, mask);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vec3& center, float radius, LayerMask mask) const {
    std::vector<Collider*> out;
    for (const Ref<Collider>& ref : _colliders) {
        Collider* collider = ref.Get();
        if (collider == nullptr || !Usable(*collider) || collider->IsTrigger) continue;
        if (!mask.Contains(collider->gameObject().Layer())) continue;
        const Vec3 d = collider->GetBounds().ClosestPoint(center) - center;
        if (glm::dot(d, d) <= radius * radius) out.push_back(collider);
    }
    return out;
}

void PhysicsWorld::Report(Collider& a, Collider& b, bool enter, bool trigger) {
    Ref<Collider> refA(&a);
    Ref<Collider> refB(&b);
    auto send = [&](Collider& self, Collider& other) {
        std::vector<GameObject*> receivers{&self.gameObject()};
        if (Rigidbody* body = self.AttachedRigidbody();
            body != nullptr && &body->gameObject() != &self.gameObject())
            receivers.push_back(&body->gameObject());
        for (GameObject* receiver : receivers) {
            std::vector<Ref<Component>> components;
            for (const auto& c : receiver->Components()) components.emplace_back(c.get());
            for (const Ref<Component>& component : components) {
                Component* target = component.Get();
                if (target == nullptr || !target->IsActiveAndEnabled() || !refA || !refB) continue;
                if (trigger) {
                    enter ? target->OnTriggerEnter(other) : target->OnTriggerExit(other);
                } else if (enter) {
                    target->OnCollisionEnter(
                        Collision{&other, other.AttachedRigidbody(), other.WorldCenter()});
                }
            }
        }
    };
    send(a, b);
    if (refA && refB) send(b, a);
}

void PhysicsWorld::PhysicsStep(float fixedDeltaTime) {
    Prune(_bodies);
    Prune(_colliders);
    for (const Ref<Rigidbody>& ref : _bodies) {
        Rigidbody* body = ref.Get();
        if (body == nullptr || body->IsKinematic() || !body->IsActiveAndEnabled()) continue;
        if (body->UseGravity) body->SetVelocity(body->Velocity() + _gravity * fixedDeltaTime);
        body->transform().SetPosition(body->transform().Position() + body->Velocity() * fixedDeltaTime);
    }

    std::set<std::pair<const Collider*, const Collider*>> current;
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> entered;
    const std::vector<Ref<Collider>> colliders = _colliders;
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        Collider* a = colliders[i].Get();
        if (a == nullptr || !Usable(*a)) continue;
        for (std::size_t j = i + 1; j < colliders.size(); ++j) {
            Collider* b = colliders[j].Get();
            if (b == nullptr || !Usable(*b)) continue;
            if (&a->gameObject() == &b->gameObject()) continue;
            Rigidbody* bodyA = a->AttachedRigidbody();
            Rigidbody* bodyB = b->AttachedRigidbody();
            if (bodyA == nullptr && bodyB == nullptr) continue;  // two static volumes never meet
            if (bodyA != nullptr && bodyA == bodyB) continue;
            if (!Overlaps(*a, *b)) continue;
            const std::pair<const Collider*, const Collider*> key =
                a < b ? std::pair<const Collider*, const Collider*>(a, b)
                      : std::pair<const Collider*, const Collider*>(b, a);
            current.insert(key);
            if (_contacts.count(key) == 0) entered.emplace_back(a, b);
        }
    }
    // Only colliders still registered are told of an exit; the others are gone.
    std::set<const Collider*> live;
    for (const Ref<Collider>& ref : colliders)
        if (Collider* collider = ref.Get()) live.insert(collider);
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> exited;
    for (const auto& key : _contacts)
        if (current.count(key) == 0 && live.count(key.first) != 0 && live.count(key.second) != 0)
            exited.emplace_back(const_cast<Collider*>(key.first), const_cast<Collider*>(key.second));
    _contacts = std::move(current);
    for (auto& [a, b] : entered)
        if (a && b) Report(*a, *b, true, a->IsTrigger || b->IsTrigger);
    for (auto& [a, b] : exited)
        if (a && b && (a->IsTrigger || b->IsTrigger)) Report(*a, *b, false, true);
}

}  // namespace engine

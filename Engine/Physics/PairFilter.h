#pragma once

#include "Engine/Physics/BulletIncludes.h"
#include "Engine/Physics/LayerCollisionMatrix.h"

#include <cstdint>

namespace engine {

class ColliderProxy;
class GameObject;

enum class ProxyKind : std::uint8_t {
    Collider,  // a collider's own object: contacts and queries
    Body,      // a simulated body: collision response only
};

// What the pair filter knows of a Bullet object; the object's user pointer points at it.
struct ProxyInfo {
    const void* Body = nullptr;  // the body proxy a collider belongs to, or the body proxy itself
    const GameObject* Object = nullptr;
    ColliderProxy* Collider = nullptr;  // set for colliders
    int Layer = 0;
    ProxyKind Kind = ProxyKind::Collider;
    bool IsTrigger = false;
    bool Solid = false;      // body: has solid colliders to collide with
    bool Simulated = false;  // collider: its body is moved by the simulation
};

inline ProxyInfo* InfoOf(const btCollisionObject* object) {
    return object ? static_cast<ProxyInfo*>(object->getUserPointer()) : nullptr;
}
inline ProxyInfo* InfoOf(const btBroadphaseProxy* proxy) {
    return proxy ? InfoOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)) : nullptr;
}

// Decides which Bullet pairs exist. Colliders of one body, or of one object, never pair; two solid colliders
// pair only when at least one has a body; triggers pair with anything. Simulated bodies collide with solid
// colliders that the simulation does not move and with each other.
class PairFilter final : public btOverlapFilterCallback {
public:
    explicit PairFilter(const LayerCollisionMatrix& layers) : _layers(layers) {}

    bool Allows(const ProxyInfo& a, const ProxyInfo& b) const;
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

private:
    const LayerCollisionMatrix& _layers;
};

}  // namespace engine

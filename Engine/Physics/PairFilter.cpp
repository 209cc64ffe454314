/*
 * Decides whether two overlapping proxies become a Bullet pair, first by their group and mask
 * bits, then by Allows on the ProxyInfo behind each proxy.
 */
#include "Engine/Physics/PairFilter.h"

namespace engine {

bool PairFilter::Allows(const ProxyInfo& a, const ProxyInfo& b) const {
    if (!_layers.Collides(a.Layer, b.Layer)) return false;
    const bool aIsBody = a.Kind == ProxyKind::Body;
    const bool bIsBody = b.Kind == ProxyKind::Body;
    if (aIsBody && bIsBody) return a.Solid && b.Solid && a.Body != b.Body;
    if (aIsBody || bIsBody) {
        const ProxyInfo& body = aIsBody ? a : b;
        const ProxyInfo& other = aIsBody ? b : a;
        // A simulated collider is left out, since its body's own proxy stands for it in the
        // response.
        return body.Solid && !other.IsTrigger && !other.Simulated && other.Body != body.Body;
    }
    // Two colliders without a body both hold null, which must not count as one shared body.
    if (a.Body != nullptr && a.Body == b.Body) return false;
    if (a.Object == b.Object) return false;
    if (a.IsTrigger || b.IsTrigger) return true;
    return a.Body != nullptr || b.Body != nullptr;
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    // Colliders carry their layer as group and the layers it touches as mask, bodies every bit.
    if ((a->m_collisionFilterGroup & b->m_collisionFilterMask) == 0 ||
        (b->m_collisionFilterGroup & a->m_collisionFilterMask) == 0)
        return false;
    const ProxyInfo* infoA = InfoOf(a);
    const ProxyInfo* infoB = InfoOf(b);
    return infoA != nullptr && infoB != nullptr && Allows(*infoA, *infoB);
}

}  // namespace engine

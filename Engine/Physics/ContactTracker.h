#pragma once

#include "Engine/Core/MathUtil.h"
#include "Engine/Core/Object.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Collider;
class ColliderProxy;

struct ContactEvent {
    enum class Kind { TriggerEnter, TriggerExit, CollisionEnter };
    Kind Type = Kind::TriggerEnter;
    Ref<Collider> A;
    Ref<Collider> B;
    Vec3 Point{0.f};
    Vec3 Normal{0.f};  // from B towards A
};

// Remembers which pairs of colliders touch, step after step, and turns the changes into events.
class ContactTracker {
public:
    bool IsTouching(const ColliderProxy& a, const ColliderProxy& b) const;
    // The pair touches in this step.
    void Observe(ColliderProxy& a, ColliderProxy& b, const Vec3& point, const Vec3& normalFromBToA);
    // Drops a collider's pairs without events (it is leaving the physics world).
    void Forget(const ColliderProxy& collider);
    // Ends the step: pairs seen for the first time enter, pairs no longer seen exit. Sorted by the
    // colliders' registration order.
    std::vector<ContactEvent> Collect();
    std::size_t PairCount() const { return _pairs.size(); }

private:
    struct Pair {
        ColliderProxy* a;
        ColliderProxy* b;
        Vec3 point;
        Vec3 normal;  // from b towards a
        bool seen;
        bool fresh;
    };
    static std::uint64_t Key(const ColliderProxy& a, const ColliderProxy& b);

    std::unordered_map<std::uint64_t, Pair> _pairs;
};

}  // namespace engine

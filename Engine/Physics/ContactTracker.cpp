/*
 * Compares the pairs touching in this step with those of the last and reports the differences.
 * Observe marks pairs in the map during a step; Collect then makes the events, erases pairs not
 * marked and clears the marks for the next step. The Observe calls of a step must therefore come
 * before its Collect.
 */
#include "Engine/Physics/ContactTracker.h"

#include "Engine/Physics/ColliderProxy.h"

#include <algorithm>

namespace engine {

// Gives one key for both argument orders: ids 7 and 3 put 3 in the upper half and 7 in the lower.
// An id must fit in 32 bits or the halves mix.
std::uint64_t ContactTracker::Key(const ColliderProxy& a, const ColliderProxy& b) {
    const std::uint64_t low = std::min(a.Id(), b.Id());
    const std::uint64_t high = std::max(a.Id(), b.Id());
    return (low << 32) | high;
}

bool ContactTracker::IsTouching(const ColliderProxy& a, const ColliderProxy& b) const {
    return _pairs.count(Key(a, b)) > 0;
}

void ContactTracker::Observe(ColliderProxy& a, ColliderProxy& b, const Vec3& point,
                             const Vec3& normalFromBToA) {
    const bool ordered = a.Id() < b.Id();
    ColliderProxy& first = ordered ? a : b;
    ColliderProxy& second = ordered ? b : a;
    // The stored normal points towards the lower id, so it turns when the arguments are swapped.
    const Vec3 normal = ordered ? normalFromBToA : -normalFromBToA;
    // A known pair keeps its first point and normal; only its mark is renewed.
    const auto [it, inserted] =
        _pairs.try_emplace(Key(a, b), Pair{&first, &second, point, normal, true, true});
    if (!inserted) it->second.seen = true;
}

void ContactTracker::Forget(const ColliderProxy& collider) {
    std::erase_if(_pairs, [&](const auto& entry) {
        return entry.second.a == &collider || entry.second.b == &collider;
    });
}

std::vector<ContactEvent> ContactTracker::Collect() {
    std::vector<std::pair<std::uint64_t, ContactEvent>> keyed;
    const auto add = [&](std::uint64_t key, const Pair& pair, ContactEvent::Kind type) {
        ContactEvent event;
        event.Type = type;
        event.A = &pair.a->Owner();
        event.B = &pair.b->Owner();
        event.Point = pair.point;
        event.Normal = pair.normal;
        keyed.emplace_back(key, std::move(event));
    };
    for (auto it = _pairs.begin(); it != _pairs.end();) {
        Pair& pair = it->second;
        const bool trigger = pair.a->Info().IsTrigger || pair.b->Info().IsTrigger;
        if (!pair.seen) {
            // Solid pairs end without an event, as there is no kind for it.
            if (trigger) add(it->first, pair, ContactEvent::Kind::TriggerExit);
            it = _pairs.erase(it);
            continue;
        }
        if (pair.fresh)
            add(it->first, pair,
                trigger ? ContactEvent::Kind::TriggerEnter : ContactEvent::Kind::CollisionEnter);
        pair.seen = false;
        pair.fresh = false;
        ++it;
    }
    // The map has no set order; by key, events run by lower id, then higher id.
    std::sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<ContactEvent> events;
    events.reserve(keyed.size());
    for (auto& entry : keyed) events.push_back(std::move(entry.second));
    return events;
}

}  // namespace engine

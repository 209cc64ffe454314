#pragma once

#include <unordered_map>
#include <vector>

namespace engine {

class ColliderProxy;
class GameObject;

// The colliders in the physics world by the object they sit on, to find those that move with an object.
class ColliderIndex {
public:
    void Add(ColliderProxy& proxy);
    void Remove(ColliderProxy& proxy);

    // Appends the colliders on the object and on its descendants.
    void CollectSubtree(const GameObject& root, std::vector<ColliderProxy*>& out) const;

private:
    std::unordered_map<const GameObject*, std::vector<ColliderProxy*>> _byObject;
};

}  // namespace engine

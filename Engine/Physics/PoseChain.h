#pragma once

#include "Engine/Core/MathUtil.h"

#include <vector>

namespace engine {

class GameObject;

// The local poses of an object and its parents as last seen, to tell cheaply whether its world pose changed.
class PoseChain {
public:
    // True while neither the object, nor a parent, nor the line of parents changed since Store.
    bool Matches(const GameObject& object) const;
    // True while the line of parents is the same.
    bool SameParents(const GameObject& object) const;
    void Store(const GameObject& object);
    void Clear() { _links.clear(); }

private:
    struct Link {
        const GameObject* node;  // compared, never followed
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    std::vector<Link> _links;
};

}  // namespace engine

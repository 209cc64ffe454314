#pragma once

#include "Engine/Core/MathUtil.h"

#include <memory>
#include <vector>

namespace engine {

class GameObject;

// The local poses of an object and its parents as last seen, to tell cheaply whether its world pose changed.
// The object's own link is kept in place (most objects that move carry their colliders themselves), the
// parents' in a list.
class PoseChain {
public:
    // True while neither the object, nor a parent, nor the line of parents changed since Store.
    bool Matches(const GameObject& object) const;
    // True while the line of parents is the same.
    bool SameParents(const GameObject& object) const;
    void Store(const GameObject& object);

private:
    struct Link {
        const GameObject* node = nullptr;  // compared, never followed
        Vec3 position{0.f};
        Quat rotation{1.f, 0.f, 0.f, 0.f};
        Vec3 scale{1.f};
    };
    static bool Same(const Link& link, const GameObject& node);
    static Link LinkOf(const GameObject& node);

    Link _own;                                    // no node: nothing stored
    std::unique_ptr<std::vector<Link>> _parents;  // made for the first object stored with a parent
};

}  // namespace engine

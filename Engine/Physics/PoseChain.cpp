#include "Engine/Physics/PoseChain.h"

#include "Engine/Core/GameObject.h"

namespace engine {

bool PoseChain::Matches(const GameObject& object) const {
    const GameObject* node = &object;
    for (const Link& link : _links) {
        if (node != link.node) return false;
        const Transform& t = node->transform();
        if (t.LocalPosition() != link.position || t.LocalRotation() != link.rotation ||
            t.LocalScale() != link.scale)
            return false;
        node = node->Parent();
    }
    return node == nullptr && !_links.empty();
}

bool PoseChain::SameParents(const GameObject& object) const {
    const GameObject* node = &object;
    for (const Link& link : _links) {
        if (node != link.node) return false;
        node = node->Parent();
    }
    return node == nullptr && !_links.empty();
}

void PoseChain::Store(const GameObject& object) {
    _links.clear();
    for (const GameObject* node = &object; node != nullptr; node = node->Parent()) {
        const Transform& t = node->transform();
        _links.push_back({node, t.LocalPosition(), t.LocalRotation(), t.LocalScale()});
    }
}

}  // namespace engine

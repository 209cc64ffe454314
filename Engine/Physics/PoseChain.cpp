/*
 * Remembers an object's local pose and those of its ancestors, so that a change of world pose
 * shows up by comparing local values. Store records the chain, nearest parent first; Matches and
 * SameParents walk the live parents in that same order, the latter comparing identity alone.
 */
#include "Engine/Physics/PoseChain.h"

#include "Engine/Core/GameObject.h"

namespace engine {

bool PoseChain::Same(const Link& link, const GameObject& node) {
    const Transform& t = node.transform();
    return t.LocalPosition() == link.position && t.LocalRotation() == link.rotation &&
           t.LocalScale() == link.scale;
}

PoseChain::Link PoseChain::LinkOf(const GameObject& node) {
    const Transform& t = node.transform();
    return {&node, t.LocalPosition(), t.LocalRotation(), t.LocalScale()};
}

bool PoseChain::Matches(const GameObject& object) const {
    if (_own.node != &object || !Same(_own, object)) return false;
    const GameObject* node = object.Parent();
    if (_parents)
        for (const Link& link : *_parents) {
            // The identity test comes first, so a chain that has become shorter stops here on a
            // null node before Same would dereference it.
            if (node != link.node || !Same(link, *node)) return false;
            node = node->Parent();
        }
    // Still non-null when a parent was added above the stored chain.
    return node == nullptr;
}

bool PoseChain::SameParents(const GameObject& object) const {
    if (_own.node != &object) return false;
    const GameObject* node = object.Parent();
    if (_parents)
        for (const Link& link : *_parents) {
            if (node != link.node) return false;
            node = node->Parent();
        }
    return node == nullptr;
}

void PoseChain::Store(const GameObject& object) {
    _own = LinkOf(object);
    // A list left from an earlier Store must still be emptied, or a now parentless object would
    // never match.
    if (object.Parent() == nullptr && !_parents) return;
    if (!_parents) _parents = std::make_unique<std::vector<Link>>();
    _parents->clear();
    for (const GameObject* node = object.Parent(); node != nullptr; node = node->Parent())
        _parents->push_back(LinkOf(*node));
}

}  // namespace engine

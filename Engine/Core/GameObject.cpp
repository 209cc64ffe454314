/*
 * Keeps the scene tree consistent: parent and child links, the active state inherited from above,
 * and the counts of transform watchers and subtree changes held on each ancestor. Changes of
 * layer, parent and active state are passed on to the world, which also registers attached
 * components.
 */
#include "Engine/Core/GameObject.h"

#include "Engine/Core/World.h"

#include <algorithm>
#include <utility>

namespace engine {

GameObject::GameObject(World& world, std::string name)
    : _transform(*this), _world(&world), _name(std::move(name)) {}

GameObject::~GameObject() = default;

SizedPools& GameObject::ComponentPools() const {
    return _world->SlotPools();
}

void GameObject::SetLayer(int layer) {
    // Clamped to 0..31, so -1 becomes 0 and 40 becomes 31.
    _layer = static_cast<std::uint8_t>(layer < 0 ? 0 : (layer > 31 ? 31 : layer));
    _world->MarkSceneChanged(*this);
}

void GameObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (GameObject* child : _children) child->SetLayerRecursively(layer);
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshActiveInHierarchy(_parent == nullptr || _parent->_activeInHierarchy);
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && _activeSelf;
    // Children depend only on this result, so an unchanged one ends the walk. An object switched
    // off itself stays off when its parent turns on, and its subtree is left alone.
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    if (now)
        _world->OnHierarchyActivated(*this);
    else
        _world->OnHierarchyDeactivated(*this);
    for (GameObject* child : _children) child->RefreshActiveInHierarchy(now);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    // Refusing the object itself and its descendants keeps the tree free of cycles, on which the
    // loops up through `_parent` would never end.
    if (parent == _parent || parent == this || (parent && parent->IsChildOf(*this))) return;
    const Vec3 position = _transform.Position();
    const Quat rotation = _transform.Rotation();
    // The count includes the object's own watchers. With 3 of them, the old parent and its
    // ancestors lose 3 and the new chain gains 3.
    const int watchers = _watchersBelow;
    if (_parent) {
        _parent->CountSubtreeChange();
        _parent->AdjustWatchersBelow(-watchers);
        std::erase(_parent->_children, this);
    }
    _parent = parent;
    if (_parent) {
        _parent->_children.push_back(this);
        _parent->AdjustWatchersBelow(watchers);
    }
    _world->MarkSceneChanged(*this);
    if (worldPositionStays) {
        _transform.SetPosition(position);
        _transform.SetRotation(rotation);
    }
    RefreshActiveInHierarchy(_parent == nullptr || _parent->_activeInHierarchy);
}

void GameObject::AdjustWatchersBelow(int delta) {
    if (delta == 0) return;
    for (GameObject* node = this; node != nullptr; node = node->_parent) node->_watchersBelow += delta;
}

GameObject* GameObject::FindChild(std::string_view name) const {
    const auto slash = name.find('/');
    const std::string_view head = name.substr(0, slash);
    // For "a/b" the first live child named "a" is chosen and "b" is sought in it; a later sibling
    // also named "a" is not tried.
    for (GameObject* child : _children) {
        if (child->IsDestroyed() || child->_name != head) continue;
        if (slash == std::string_view::npos) return child;
        return child->FindChild(name.substr(slash + 1));
    }
    return nullptr;
}

GameObject* GameObject::FindDescendant(std::string_view name) const {
    for (GameObject* child : _children) {
        // Skips the whole subtree of a destroyed child, not just the child.
        if (child->IsDestroyed()) continue;
        if (child->_name == name) return child;
        if (GameObject* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

void GameObject::CountSubtreeChange() {
    for (GameObject* node = this; node != nullptr; node = node->_parent) ++node->_subtreeRevision;
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* node = _parent; node != nullptr; node = node->_parent)
        if (node == &ancestor) return true;
    return false;
}

void GameObject::Attach(std::shared_ptr<Component> component) {
    // Set before `Register`, because the component reaches its object and world through this
    // pointer.
    component->_gameObject = this;
    Component& attached = *component;
    _components.push_back(std::move(component));
    _world->Register(attached);
}

void GameObject::Destroy() {
    _world->Destroy(this);
}

bool GameObject::SurvivesSceneLoad() const {
    for (const GameObject* node = this; node != nullptr; node = node->_parent)
        if (node->_survivesSceneLoad) return true;
    return false;
}

}  // namespace engine

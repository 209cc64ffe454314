#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/SizedPools.h"
#include "Engine/Core/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A node of the scene: name, tag, layer, active flag, parent and children, transform and components.
class GameObject final : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    World& GetWorld() const { return *_world; }
    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    GameObject* Parent() const { return _parent; }
    const std::vector<GameObject*>& Children() const { return _children; }
    // Keeps the world pose by default, like moving a node in an editor.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    GameObject* FindChild(std::string_view name) const;  // direct child; "a/b" walks down
    GameObject* FindDescendant(std::string_view name) const;
    bool IsChildOf(const GameObject& ancestor) const;
    // Changes whenever an object at or below this one is destroyed or leaves it for another parent: while
    // it stays, pointers kept to live descendants stay good.
    std::uint32_t SubtreeRevision() const { return _subtreeRevision; }

    // Something on this object needs to hear of its moves and of its ancestors' moves (a collider, say):
    // the world lists changed objects only where something at or below them watches.
    void AddTransformWatcher() {
        ++_ownWatchers;
        AdjustWatchersBelow(1);
    }
    void RemoveTransformWatcher() {
        if (_ownWatchers == 0) return;
        --_ownWatchers;
        AdjustWatchersBelow(-1);
    }
    bool IsWatchedAtOrBelow() const { return _watchersBelow > 0; }
    // A descendant, not only the object itself, watches.
    bool IsWatchedBelow() const { return _watchersBelow > _ownWatchers; }
    // Where the service that watches the object files its record of it, so that it finds the record without
    // a search; 0 for none.
    std::uint32_t WatchRecord() const { return _watchRecord; }
    void SetWatchRecord(std::uint32_t record) { _watchRecord = record; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component =
            std::allocate_shared<T>(SizedPoolAllocator<T>(&ComponentPools()), std::forward<Args>(args)...);
        T& ref = *component;
        Attach(component);
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components)
            if (!c->IsDestroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : _components)
            if (!c->IsDestroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    // Self first, then children depth first in hierarchy order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (const GameObject* child : _children)
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* node = this; node != nullptr; node = node->_parent)
            if (T* found = node->GetComponent<T>()) return found;
        return nullptr;
    }
    const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }

    // Deferred to the end of the frame; children go with it.
    void Destroy();
    void DontDestroyOnLoad() { _survivesSceneLoad = true; }
    bool SurvivesSceneLoad() const;

private:
    friend class World;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) return;
        GetComponents(out);
        for (const GameObject* child : _children) child->CollectInChildren(out, includeInactive);
    }
    void Attach(std::shared_ptr<Component> component);
    SizedPools& ComponentPools() const;  // the world's
    void RefreshActiveInHierarchy(bool parentActive);
    void AdjustWatchersBelow(int delta);
    void CountSubtreeChange();

    // What every frame reads of thousands of posed parts, in as few cache lines as it fits. A pooled object's
    // slot holds its reference counts and the fields up to `_parent` in its first cache line; the transform
    // and what a change of it or a pass over components reads fill the second.
    std::uint32_t _subtreeRevision = 0;  // packs into the tail of Object
    GameObject* _parent = nullptr;
    Transform _transform;
    World* _world;
    int _watchersBelow = 0;      // transform watchers on this object and its descendants
    bool _changeListed = false;  // in the world's list of changed objects
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    std::uint8_t _layer = 0;
    bool _survivesSceneLoad = false;
    int _ownWatchers = 0;  // transform watchers on this object
    std::uint32_t _watchRecord = 0;
    std::vector<GameObject*> _children;
    std::vector<std::shared_ptr<Component>> _components;
    std::string _name;
    std::string _tag = "Untagged";
};

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return _gameObject->GetComponentInParent<T>();
}

}  // namespace engine

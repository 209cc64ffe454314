#include "Engine/Physics/ColliderIndex.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Physics/ColliderProxy.h"

#include <algorithm>

namespace engine {

void ColliderIndex::Add(ColliderProxy& proxy) {
    GameObject& object = proxy.Owner().gameObject();
    std::vector<ColliderProxy*>& list = _byObject[&object];
    if (std::find(list.begin(), list.end(), &proxy) != list.end()) return;
    list.push_back(&proxy);
    object.AddTransformWatcher();
}

void ColliderIndex::Remove(ColliderProxy& proxy) {
    const auto it = _byObject.find(&proxy.Owner().gameObject());
    if (it == _byObject.end()) return;
    if (std::erase(it->second, &proxy) > 0) proxy.Owner().gameObject().RemoveTransformWatcher();
    if (it->second.empty()) _byObject.erase(it);
}

void ColliderIndex::CollectSubtree(const GameObject& root, std::vector<ColliderProxy*>& out) const {
    if (const auto it = _byObject.find(&root); it != _byObject.end())
        out.insert(out.end(), it->second.begin(), it->second.end());
    for (const GameObject* child : root.Children())
        if (child->IsWatchedAtOrBelow()) CollectSubtree(*child, out);
}

}  // namespace engine

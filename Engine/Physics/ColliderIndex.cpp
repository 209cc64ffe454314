#include "Engine/Physics/ColliderIndex.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Physics/ColliderProxy.h"

#include <algorithm>

namespace engine {

void ColliderIndex::Add(ColliderProxy& proxy) {
    std::vector<ColliderProxy*>& list = _byObject[&proxy.Owner().gameObject()];
    if (std::find(list.begin(), list.end(), &proxy) == list.end()) list.push_back(&proxy);
}

void ColliderIndex::Remove(ColliderProxy& proxy) {
    const auto it = _byObject.find(&proxy.Owner().gameObject());
    if (it == _byObject.end()) return;
    std::erase(it->second, &proxy);
    if (it->second.empty()) _byObject.erase(it);
}

void ColliderIndex::CollectSubtree(const GameObject& root, std::vector<ColliderProxy*>& out) const {
    if (const auto it = _byObject.find(&root); it != _byObject.end())
        out.insert(out.end(), it->second.begin(), it->second.end());
    for (const GameObject* child : root.Children()) CollectSubtree(*child, out);
}

}  // namespace engine

/*
 * Keeps a list of colliders per layer in step with a map from collider to filed layer, so that
 * Place and Remove find the old list even after the collider's layer has changed.
 */
#include "Engine/Physics/LayerRoster.h"

#include "Engine/Physics/ColliderProxy.h"

#include <algorithm>

namespace engine {

void LayerRoster::Place(ColliderProxy& proxy) {
    // An outside layer goes to the nearest end: 40 is filed under 31, -1 under 0.
    const int layer = std::clamp(proxy.Info().Layer, 0, static_cast<int>(LAYER_COUNT) - 1);
    const auto [it, added] = _layerOf.try_emplace(&proxy, layer);
    if (!added) {
        if (it->second == layer) return;
        std::erase(_byLayer[static_cast<std::size_t>(it->second)], &proxy);
        it->second = layer;
    }
    _byLayer[static_cast<std::size_t>(layer)].push_back(&proxy);
}

void LayerRoster::Remove(ColliderProxy& proxy) {
    const auto it = _layerOf.find(&proxy);
    if (it == _layerOf.end()) return;
    std::erase(_byLayer[static_cast<std::size_t>(it->second)], &proxy);
    _layerOf.erase(it);
}

std::size_t LayerRoster::Count(LayerMask mask) const {
    std::size_t count = 0;
    for (std::size_t layer = 0; layer < LAYER_COUNT; ++layer)
        if (MaskContains(mask, static_cast<int>(layer))) count += _byLayer[layer].size();
    return count;
}

}  // namespace engine

#pragma once

#include "Engine/Physics/LayerMask.h"

#include <array>
#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {

class ColliderProxy;

// The colliders in the physics world by layer, so that a query on a few sparsely used layers can test
// those colliders directly instead of walking the whole broadphase.
class LayerRoster {
public:
    static constexpr std::size_t LAYER_COUNT = 32;

    // Files the collider under its current layer, or moves it there.
    void Place(ColliderProxy& proxy);
    void Remove(ColliderProxy& proxy);

    std::size_t Count(LayerMask mask) const;
    const std::vector<ColliderProxy*>& OnLayer(std::size_t layer) const { return _byLayer.at(layer); }

private:
    std::array<std::vector<ColliderProxy*>, LAYER_COUNT> _byLayer;
    std::unordered_map<const ColliderProxy*, int> _layerOf;
};

}  // namespace engine

#pragma once

#include <cstdint>

namespace engine {

// A set of layers (0..31), one bit per layer.
using LayerMask = std::uint32_t;

inline constexpr LayerMask ALL_LAYERS = 0xFFFFFFFFu;
inline constexpr LayerMask NO_LAYERS = 0u;

constexpr LayerMask LayerBit(int layer) {
    return (layer < 0 || layer > 31) ? 0u : (1u << layer);
}
constexpr bool MaskContains(LayerMask mask, int layer) {
    return (mask & LayerBit(layer)) != 0u;
}

// Whether queries see trigger colliders.
enum class QueryTriggers { Ignore, Collide };

}  // namespace engine

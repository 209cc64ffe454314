#pragma once

#include <cstdint>
#include <initializer_list>

namespace engine {

// A set of object layers (0..31).
struct LayerMask {
    std::uint32_t Value = 0;

    static LayerMask Of(std::initializer_list<int> layers) {
        LayerMask mask;
        for (const int layer : layers) mask.Value |= (1u << layer);
        return mask;
    }
    static LayerMask Everything() { return LayerMask{0xFFFFFFFFu}; }
    bool Contains(int layer) const { return layer >= 0 && layer < 32 && (Value & (1u << layer)) != 0; }
};

}  // namespace engine

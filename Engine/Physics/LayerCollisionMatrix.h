#pragma once

#include "Engine/Physics/LayerMask.h"

#include <array>

namespace engine {

// Which pairs of layers may touch. All pairs do by default.
class LayerCollisionMatrix {
public:
    LayerCollisionMatrix() { _rows.fill(ALL_LAYERS); }

    bool Collides(int a, int b) const { return InRange(a) && InRange(b) && MaskContains(_rows[a], b); }
    void Set(int a, int b, bool collide) {
        if (!InRange(a) || !InRange(b)) return;
        if (collide) {
            _rows[a] |= LayerBit(b);
            _rows[b] |= LayerBit(a);
        } else {
            _rows[a] &= ~LayerBit(b);
            _rows[b] &= ~LayerBit(a);
        }
    }
    // The layers that layer `a` touches.
    LayerMask Row(int a) const { return InRange(a) ? _rows[a] : NO_LAYERS; }

private:
    static bool InRange(int layer) { return layer >= 0 && layer < 32; }
    std::array<LayerMask, 32> _rows;
};

}  // namespace engine

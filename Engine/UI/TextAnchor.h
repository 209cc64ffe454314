#pragma once

#include "Engine/Core/MathUtil.h"

namespace engine {

// Where text sits in its rectangle, or where a layout places its block of children.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// Fraction of the free space left of (x) and below (y) the content: 0 hugs the left or bottom edge.
inline Vec2 AnchorFraction(TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    const int column = index % 3;
    const int row = index / 3;
    const float x = static_cast<float>(column) * 0.5f;
    const float y = 1.f - static_cast<float>(row) * 0.5f;
    return {x, y};
}

}  // namespace engine

#pragma once

#include "Engine/Core/MathUtil.h"

namespace engine {

// An axis-aligned rectangle: corner (X, Y) and size. Which corner depends on the space it lives in: canvas
// and screen rectangles of the UI have y growing upward (X, Y is the lower left corner), the debug GUI's
// have y growing downward (X, Y is the upper left corner).
struct Rect {
    float X = 0.f;
    float Y = 0.f;
    float Width = 0.f;
    float Height = 0.f;

    Vec2 Min() const { return {X, Y}; }
    Vec2 Max() const { return {X + Width, Y + Height}; }
    Vec2 Size() const { return {Width, Height}; }
    Vec2 Center() const { return {X + Width * 0.5f, Y + Height * 0.5f}; }
    // Edges included, so that a press on the border of two touching buttons still lands somewhere.
    bool Contains(Vec2 point) const {
        return point.x >= X && point.x <= X + Width && point.y >= Y && point.y <= Y + Height;
    }
    static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine

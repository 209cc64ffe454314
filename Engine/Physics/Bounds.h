#pragma once

#include "Engine/Core/MathUtil.h"

#include <glm/common.hpp>

namespace engine {

// An axis-aligned box in world space.
struct Bounds {
    Vec3 Center{0.f};
    Vec3 Extents{0.f};  // half the size along each axis

    static Bounds FromMinMax(const Vec3& min, const Vec3& max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }

    Vec3 Min() const { return Center - Extents; }
    Vec3 Max() const { return Center + Extents; }
    Vec3 Size() const { return Extents * 2.f; }
    bool Contains(const Vec3& point) const { return ClosestPoint(point) == point; }
    // The point of the box (surface or inside) nearest to `point`; `point` itself when inside.
    Vec3 ClosestPoint(const Vec3& point) const { return glm::clamp(point, Min(), Max()); }
    bool Intersects(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(glm::abs(Center - other.Center), Extents + other.Extents));
    }
};

}  // namespace engine

#pragma once

#include "Engine/Core/MathUtil.h"

#include <array>

namespace engine {

// The six planes of a view volume, for culling bounding spheres.
class Frustum {
public:
    Frustum() = default;
    // From a clip-space matrix (projection × view) with the renderer's -1..1 depth range.
    explicit Frustum(const Mat4& viewProjection);

    bool IntersectsSphere(const Vec3& center, float radius) const;

private:
    std::array<Vec4, 6> _planes{};  // xyz inward normal, w distance
};

}  // namespace engine

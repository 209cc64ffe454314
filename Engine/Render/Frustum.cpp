/*
 * Turns a clip-space matrix into six inward planes and rejects a sphere lying wholly behind one of
 * them.
 */
#include "Engine/Render/Frustum.h"

namespace engine {

Frustum::Frustum(const Mat4& m) {
    const Vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const Vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const Vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const Vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
    // A point is inside when -w <= x <= w, so w + x and w - x must both be non-negative; likewise
    // for y and z.
    _planes = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
    // Unit normals make the plane equation a true distance, comparable with a radius.
    for (Vec4& plane : _planes) plane /= glm::length(Vec3(plane));
}

bool Frustum::IntersectsSphere(const Vec3& center, float radius) const {
    for (const Vec4& plane : _planes)
        if (glm::dot(Vec3(plane), center) + plane.w < -radius) return false;
    return true;
}

}  // namespace engine

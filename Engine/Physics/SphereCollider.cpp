/*
 * Sphere geometry for queries and for Bullet. Every method takes its size from WorldRadius, so ray
 * casts, overlaps, bounds and the Bullet shape agree on one radius.
 */
#include "Engine/Physics/SphereCollider.h"

#include "Engine/Physics/BulletIncludes.h"

#include <algorithm>
#include <cmath>

namespace engine {

float SphereCollider::WorldRadius(const Vec3& scale) const {
    // The largest axis wins: radius 0.5 under scale (1, 3, 2) gives 1.5 before SafeExtent.
    return shape::SafeExtent(_radius * std::max({scale.x, scale.y, scale.z}));
}

engine::Bounds SphereCollider::ShapeBounds(const ColliderPose& pose) const {
    return {pose.Position, Vec3(WorldRadius(pose.Scale))};
}

bool SphereCollider::RaycastShape(const ColliderPose& pose, const Vec3& origin, const Vec3& direction,
                                  float maxDistance, float& distance, Vec3& normal) const {
    float t = 0.f;
    if (!shape::RaySphere(origin, direction, pose.Position, WorldRadius(pose.Scale), t) || t > maxDistance)
        return false;
    distance = t;
    normal = glm::normalize(origin + direction * t - pose.Position);
    return true;
}

bool SphereCollider::OverlapsSphere(const ColliderPose& pose, const Vec3& center, float radius) const {
    const float reach = WorldRadius(pose.Scale) + radius;
    const Vec3 offset = center - pose.Position;
    // Compares squares to avoid a root; touching counts as overlap.
    return glm::dot(offset, offset) <= reach * reach;
}

std::unique_ptr<btConvexShape> SphereCollider::CreateShape(const Vec3& scale) const {
    return std::make_unique<btSphereShape>(WorldRadius(scale));
}

// Solves the quadratic for a unit direction, whose leading coefficient is 1; any other length
// gives wrong distances. From (0, 0, -5) along +z at a unit sphere in the origin: c = 24, b = -5,
// discriminant 1, distance 4.
bool shape::RaySphere(const Vec3& origin, const Vec3& direction, const Vec3& center, float radius,
                      float& distance) {
    const Vec3 offset = origin - center;
    const float c = glm::dot(offset, offset) - radius * radius;
    if (c < 0.f) return false;  // starts inside
    const float b = glm::dot(offset, direction);
    if (b > 0.f) return false;  // points away
    const float discriminant = b * b - c;
    if (discriminant < 0.f) return false;
    // The smaller root is the entry point; max removes a slightly negative result from rounding
    // when the origin lies on the surface.
    distance = std::max(0.f, -b - std::sqrt(discriminant));
    return true;
}

}  // namespace engine

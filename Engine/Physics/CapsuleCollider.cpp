/*
 * Treats a capsule as the points within a radius of a segment. WorldRadius and HalfSegment scale
 * the stored sizes, and Segment places the two cap centres in the world for the bounds, ray and
 * sphere tests. ClosestPointOnSegment reduces the inside and overlap checks to one distance.
 * CreateShape passes the same radius and segment length to Bullet.
 */
#include "Engine/Physics/CapsuleCollider.h"

#include "Engine/Physics/BulletIncludes.h"
#include "Engine/Physics/SphereCollider.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

float CapsuleCollider::WorldRadius(const Vec3& scale) const {
    return shape::SafeExtent(_radius * std::max(scale.x, scale.z));
}

float CapsuleCollider::HalfSegment(const Vec3& scale) const {
    const float height = shape::SafeExtent(_height * scale.y);
    // Height 2 and radius 0.5 leave 0.5. Height 0.8 with that radius would give -0.1; the clamp to
    // 0 makes the capsule a sphere, which is then taller than the height asked for.
    return std::max(0.f, height * 0.5f - WorldRadius(scale));
}

void CapsuleCollider::Segment(const ColliderPose& pose, Vec3& a, Vec3& b) const {
    const Vec3 axis = pose.Rotation * Vec3(0.f, HalfSegment(pose.Scale), 0.f);
    a = pose.Position - axis;
    b = pose.Position + axis;
}

engine::Bounds CapsuleCollider::ShapeBounds(const ColliderPose& pose) const {
    Vec3 a, b;
    Segment(pose, a, b);
    const Vec3 radius(WorldRadius(pose.Scale));
    return engine::Bounds::FromMinMax(glm::min(a, b) - radius, glm::max(a, b) + radius);
}

bool CapsuleCollider::RaycastShape(const ColliderPose& pose, const Vec3& origin, const Vec3& direction,
                                   float maxDistance, float& distance, Vec3& normal) const {
    Vec3 a, b;
    Segment(pose, a, b);
    const float radius = WorldRadius(pose.Scale);
    const Vec3 nearest = shape::ClosestPointOnSegment(origin, a, b);
    if (glm::dot(origin - nearest, origin - nearest) < radius * radius) return false;  // starts inside

    // The first entry into the capsule is the first entry into its side or into one of its cap spheres.
    float best = std::numeric_limits<float>::infinity();
    const Vec3 ba = b - a;
    const Vec3 oa = origin - a;
    const float baba = glm::dot(ba, ba);
    const float bard = glm::dot(ba, direction);
    const float baoa = glm::dot(ba, oa);
    // Solves qa t² + 2 qb t + qc = 0 for the endless cylinder round the segment, multiplied by
    // baba so the axis needs no normalizing. This takes a direction of unit length. qa is near
    // zero when the ray runs along the axis and baba when the segment is a point; then only the
    // caps can be hit.
    const float qa = baba - bard * bard;
    if (baba > 1e-12f && qa > 1e-9f) {
        const float qb = baba * glm::dot(direction, oa) - baoa * bard;
        const float qc = baba * glm::dot(oa, oa) - baoa * baoa - radius * radius * baba;
        const float h = qb * qb - qa * qc;
        if (h >= 0.f) {
            const float t = (-qb - std::sqrt(h)) / qa;
            // Position along the segment times baba: 0 at a and baba at b. A hit outside that
            // range lies beyond the straight part, where the caps decide.
            const float along = baoa + t * bard;
            if (t >= 0.f && along > 0.f && along < baba) best = t;
        }
    }
    for (const Vec3& cap : {a, b}) {
        float t = 0.f;
        if (shape::RaySphere(origin, direction, cap, radius, t)) best = std::min(best, t);
    }
    if (!(best <= maxDistance)) return false;
    distance = best;
    const Vec3 point = origin + direction * best;
    // Pointing away from the nearest point of the segment gives the right normal on the side and
    // on both caps.
    normal = glm::normalize(point - shape::ClosestPointOnSegment(point, a, b));
    return true;
}

bool CapsuleCollider::OverlapsSphere(const ColliderPose& pose, const Vec3& center, float radius) const {
    Vec3 a, b;
    Segment(pose, a, b);
    const float reach = WorldRadius(pose.Scale) + radius;
    const Vec3 offset = center - shape::ClosestPointOnSegment(center, a, b);
    return glm::dot(offset, offset) <= reach * reach;
}

std::unique_ptr<btConvexShape> CapsuleCollider::CreateShape(const Vec3& scale) const {
    // Bullet wants the distance between the cap centres here, not the full height; its capsule
    // also lies along y.
    return std::make_unique<btCapsuleShape>(WorldRadius(scale), HalfSegment(scale) * 2.f);
}

Vec3 shape::ClosestPointOnSegment(const Vec3& point, const Vec3& a, const Vec3& b) {
    const Vec3 ab = b - a;
    const float length2 = glm::dot(ab, ab);
    // A segment shrunk to a point would divide by zero below.
    if (length2 <= 1e-12f) return a;
    const float t = std::clamp(glm::dot(point - a, ab) / length2, 0.f, 1.f);
    return a + ab * t;
}

}  // namespace engine

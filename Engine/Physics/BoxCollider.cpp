/*
 * Answers bounds, ray and sphere queries on a box by its own arithmetic and builds the matching
 * Bullet shape. Each of them gets its half extents from HalfExtents, so queries and simulation
 * agree on the clamped size. The ray and sphere tests first turn their input into the box's frame,
 * where the box is axis-aligned around the origin.
 */
#include "Engine/Physics/BoxCollider.h"

#include "Engine/Physics/BulletIncludes.h"

#include <algorithm>
#include <limits>

namespace engine {

Vec3 BoxCollider::HalfExtents(const Vec3& scale) const {
    // Size 2 at scale 3 gives a half extent of 3. SafeExtent drops the sign and lifts zero to
    // 1e-4, so the later clamp and slab tests can rely on positive values.
    const Vec3 half = _size * scale * 0.5f;
    return {shape::SafeExtent(half.x), shape::SafeExtent(half.y), shape::SafeExtent(half.z)};
}

engine::Bounds BoxCollider::ShapeBounds(const ColliderPose& pose) const {
    const glm::mat3 axes = glm::mat3_cast(pose.Rotation);
    const Vec3 half = HalfExtents(pose.Scale);
    // Each turned axis adds its absolute share: half extents of 1 turned 45 degrees about y give
    // about 1.41 along x and z, and still 1 along y.
    const Vec3 extents = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
    return {pose.Position, extents};
}

bool BoxCollider::RaycastShape(const ColliderPose& pose, const Vec3& origin, const Vec3& direction,
                               float maxDistance, float& distance, Vec3& normal) const {
    const Quat toLocal = glm::inverse(pose.Rotation);
    const Vec3 o = toLocal * (origin - pose.Position);
    const Vec3 d = toLocal * direction;
    const Vec3 half = HalfExtents(pose.Scale);
    // Slab test: enter keeps the latest entry and leave the earliest exit over the axes, and the
    // ray misses once enter passes leave. With half extent 1, origin x -3 and direction +x, they
    // become 2 and 4, and the normal is -x.
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces would divide by almost zero. It misses if it runs outside
        // them, otherwise this axis sets no limit.
        if (std::abs(d[axis]) < 1e-9f) {
            if (std::abs(o[axis]) > half[axis]) return false;
            continue;
        }
        float t1 = (-half[axis] - o[axis]) / d[axis];
        float t2 = (half[axis] - o[axis]) / d[axis];
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > enter) {
            enter = t1;
            enterAxis = axis;
        }
        leave = std::min(leave, t2);
        if (enter > leave) return false;
    }
    // A negative enter means the ray starts inside the box or has it behind. No axis is set when
    // the direction is zero.
    if (enterAxis < 0 || enter < 0.f || enter > maxDistance) return false;
    Vec3 localNormal(0.f);
    localNormal[enterAxis] = d[enterAxis] > 0.f ? -1.f : 1.f;
    distance = enter;
    normal = pose.Rotation * localNormal;
    return true;
}

bool BoxCollider::OverlapsSphere(const ColliderPose& pose, const Vec3& center, float radius) const {
    const Vec3 local = glm::inverse(pose.Rotation) * (center - pose.Position);
    const Vec3 half = HalfExtents(pose.Scale);
    // The offset is zero when the centre lies inside the box, so that counts as an overlap; so
    // does mere touching.
    const Vec3 offset = local - glm::clamp(local, -half, half);
    return glm::dot(offset, offset) <= radius * radius;
}

float BoxCollider::MinHalfExtent(const Vec3& scale) const {
    const Vec3 half = HalfExtents(scale);
    return std::min({half.x, half.y, half.z});
}

std::unique_ptr<btConvexShape> BoxCollider::CreateShape(const Vec3& scale) const {
    auto box = std::make_unique<btBoxShape>(ToBullet(HalfExtents(scale)));
    // The margin lies inside the box; thin boxes need a thinner one.
    box->setMargin(std::min(0.04f, MinHalfExtent(scale) * 0.25f));
    return box;
}

}  // namespace engine

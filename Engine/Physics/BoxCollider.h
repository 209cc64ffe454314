#pragma once

#include "Engine/Physics/Collider.h"

namespace engine {

// A box of `Size` (before the object's scale) centred on `Center`.
class BoxCollider final : public Collider {
public:
    Vec3 Size{1.f};

    Vec3 HalfExtents(const Vec3& scale) const;

    engine::Bounds ShapeBounds(const ColliderPose& pose) const override;
    bool RaycastShape(const ColliderPose& pose, const Vec3& origin, const Vec3& direction, float maxDistance,
                      float& distance, Vec3& normal) const override;
    bool OverlapsSphere(const ColliderPose& pose, const Vec3& center, float radius) const override;
    float MinHalfExtent(const Vec3& scale) const override;
    std::unique_ptr<btConvexShape> CreateShape(const Vec3& scale) const override;
    std::array<float, 3> ShapeValues() const override { return {Size.x, Size.y, Size.z}; }
};

}  // namespace engine

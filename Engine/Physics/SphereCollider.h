#pragma once

#include "Engine/Physics/Collider.h"

namespace engine {

// A sphere of Radius around Center, scaled by the largest axis of the object's scale.
class SphereCollider final : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius) {
        _radius = radius;
        ShapeChanged();
    }

    float WorldRadius(const Vec3& scale) const;

    engine::Bounds ShapeBounds(const ColliderPose& pose) const override;
    bool RaycastShape(const ColliderPose& pose, const Vec3& origin, const Vec3& direction, float maxDistance,
                      float& distance, Vec3& normal) const override;
    bool OverlapsSphere(const ColliderPose& pose, const Vec3& center, float radius) const override;
    float MinHalfExtent(const Vec3& scale) const override { return WorldRadius(scale); }
    std::unique_ptr<btConvexShape> CreateShape(const Vec3& scale) const override;
    std::array<float, 3> ShapeValues() const override { return {_radius, 0.f, 0.f}; }

private:
    float _radius = 0.5f;
};

namespace shape {
// Distance along a unit direction to where a ray starting outside the sphere enters it.
bool RaySphere(const Vec3& origin, const Vec3& direction, const Vec3& center, float radius, float& distance);
}  // namespace shape

}  // namespace engine

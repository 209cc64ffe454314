#pragma once

#include "Engine/Physics/Collider.h"

namespace engine {

// A capsule along the object's local y axis: Height from end to end (caps included), Radius round. The
// radius scales with the larger of the x and z scales, the height with the y scale.
class CapsuleCollider final : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius) {
        _radius = radius;
        ShapeChanged();
    }
    float Height() const { return _height; }
    void SetHeight(float height) {
        _height = height;
        ShapeChanged();
    }

    float WorldRadius(const Vec3& scale) const;
    // Half the length of the straight part between the two cap centres.
    float HalfSegment(const Vec3& scale) const;
    void Segment(const ColliderPose& pose, Vec3& a, Vec3& b) const;

    engine::Bounds ShapeBounds(const ColliderPose& pose) const override;
    bool RaycastShape(const ColliderPose& pose, const Vec3& origin, const Vec3& direction, float maxDistance,
                      float& distance, Vec3& normal) const override;
    bool OverlapsSphere(const ColliderPose& pose, const Vec3& center, float radius) const override;
    float MinHalfExtent(const Vec3& scale) const override { return WorldRadius(scale); }
    std::unique_ptr<btConvexShape> CreateShape(const Vec3& scale) const override;
    std::array<float, 3> ShapeValues() const override { return {_radius, _height, 0.f}; }

private:
    float _radius = 0.5f;
    float _height = 2.f;
};

namespace shape {
Vec3 ClosestPointOnSegment(const Vec3& point, const Vec3& a, const Vec3& b);
}  // namespace shape

}  // namespace engine

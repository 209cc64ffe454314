/*
 * Declares the box shape, which stores its size unscaled and applies the scale only when a caller
 * passes one in.
 */
#pragma once

#include "Engine/Physics/Collider.h"

namespace engine {

// A box of Size (before the object's scale) around Center.
class BoxCollider final : public Collider {
public:
    const Vec3& Size() const { return _size; }
    // The size is stored as given; HalfExtents makes it usable. ShapeChanged comes after the
    // store, so that whoever it notifies can read the new size.
    void SetSize(const Vec3& size) {
        _size = size;
        ShapeChanged();
    }

    Vec3 HalfExtents(const Vec3& scale) const;

    engine::Bounds ShapeBounds(const ColliderPose& pose) const override;
    bool RaycastShape(const ColliderPose& pose, const Vec3& origin, const Vec3& direction, float maxDistance,
                      float& distance, Vec3& normal) const override;
    bool OverlapsSphere(const ColliderPose& pose, const Vec3& center, float radius) const override;
    float MinHalfExtent(const Vec3& scale) const override;
    std::unique_ptr<btConvexShape> CreateShape(const Vec3& scale) const override;
    // The proxy's Sync compares these to decide on a rebuild, so a value that shapes the box must
    // be among them.
    std::array<float, 3> ShapeValues() const override { return {_size.x, _size.y, _size.z}; }

private:
    Vec3 _size{1.f};
};

}  // namespace engine

#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/MathUtil.h"
#include "Engine/Physics/Bounds.h"

#include <array>
#include <memory>

class btConvexShape;

namespace engine {

class ColliderProxy;
class Rigidbody;

// Where a collider's shape sits in the world: its centre, its orientation and the absolute lossy scale of
// its object.
struct ColliderPose {
    Vec3 Position{0.f};
    Quat Rotation{1.f, 0.f, 0.f, 0.f};
    Vec3 Scale{1.f};
};

// A shape on a scene object that takes part in contacts and queries. It follows the object's world
// transform (position, rotation, lossy scale); disabling it, or deactivating its object, takes it out of
// the physics world.
class Collider : public Component {
public:
    // Offset of the shape in the object's local space.
    const Vec3& Center() const { return _center; }
    void SetCenter(const Vec3& center);
    // A trigger reports overlaps instead of colliding.
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);

    // The world axis-aligned box around the shape, from the current transform.
    engine::Bounds Bounds() const;
    Vec3 ClosestPointOnBounds(const Vec3& point) const;
    // The Rigidbody on this object or on the nearest parent that has one.
    engine::Rigidbody* AttachedRigidbody() const;
    ColliderPose WorldPose() const;
    // Where a shape with this centre sits on an object with this transform.
    static ColliderPose PoseOf(const Transform& transform, const Vec3& center);

    // The shape at a given pose. A ray that starts inside the shape does not hit it.
    virtual engine::Bounds ShapeBounds(const ColliderPose& pose) const = 0;
    virtual bool RaycastShape(const ColliderPose& pose, const Vec3& origin, const Vec3& direction,
                              float maxDistance, float& distance, Vec3& normal) const = 0;
    virtual bool OverlapsSphere(const ColliderPose& pose, const Vec3& center, float radius) const = 0;
    // The smallest half extent at a scale: bodies that move farther in one step are swept.
    virtual float MinHalfExtent(const Vec3& scale) const = 0;
    virtual std::unique_ptr<btConvexShape> CreateShape(const Vec3& scale) const = 0;
    // The designer values of the shape, watched for changes.
    virtual std::array<float, 3> ShapeValues() const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Subclasses call this when a value of their shape changed.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class ContactReporter;
    ColliderProxy* _proxy = nullptr;  // set while the collider is in the physics world
    Vec3 _center{0.f};
    bool _isTrigger = false;
};

namespace shape {
// Keeps a size usable by the physics engine: finite and not below a tenth of a millimetre.
float SafeExtent(float value);
}  // namespace shape

}  // namespace engine

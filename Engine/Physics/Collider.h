#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/MathUtil.h"

namespace engine {

class Rigidbody;

// An axis-aligned box in world space.
struct Bounds {
    Vec3 Min{0.f};
    Vec3 Max{0.f};

    Vec3 Center() const { return (Min + Max) * 0.5f; }
    Vec3 ClosestPoint(const Vec3& point) const { return glm::clamp(point, Min, Max); }
    bool Intersects(const Bounds& other) const {
        return Min.x <= other.Max.x && Max.x >= other.Min.x && Min.y <= other.Max.y && Max.y >= other.Min.y &&
               Min.z <= other.Max.z && Max.z >= other.Min.z;
    }
};

enum class ColliderShape { Box, Sphere };

// A box or sphere volume on its object's layer; a trigger reports overlaps instead of colliding. Rotation
// is not taken into account: volumes stay axis-aligned.
class Collider : public Component {
public:
    ColliderShape Shape = ColliderShape::Box;
    Vec3 Center{0.f};
    Vec3 Size{1.f};       // box
    float Radius = 0.5f;  // sphere
    bool IsTrigger = false;

    Bounds GetBounds() const;
    Vec3 ClosestPointOnBounds(const Vec3& point) const { return GetBounds().ClosestPoint(point); }
    Rigidbody* AttachedRigidbody() const;
    Vec3 WorldCenter() const;
    float WorldRadius() const;

    void OnEnable() override;
    void OnDisable() override;
};

struct Collision {
    Collider* collider = nullptr;  // the other collider
    Rigidbody* rigidbody = nullptr;
    Vec3 point{0.f};
};

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0.f};
    float distance = 0.f;
};

}  // namespace engine

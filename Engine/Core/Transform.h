/*
 * Stores an object's placement as a local position, rotation and scale, and derives the
 * world-space view from these and the parent's. The local setters store the value and report the
 * change, while the Euler-angle and axis setters funnel into the quaternion ones, so every write
 * ends in Changed.
 */
#pragma once

#include "Engine/Core/MathUtil.h"

namespace engine {

class GameObject;

enum class Space { World, Self };

// Position, rotation and scale of a scene object, relative to its parent.
class Transform {
public:
    // Keeps a bare pointer, so the owner must outlive its transform.
    explicit Transform(GameObject& owner) : _owner(&owner) {}

    GameObject& gameObject() const { return *_owner; }
    Transform* Parent() const;

    Vec3 Position() const;
    void SetPosition(const Vec3& position);
    Quat Rotation() const;
    void SetRotation(const Quat& rotation);
    void SetPositionAndRotation(const Vec3& position, const Quat& rotation);

    const Vec3& LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const Vec3& position) {
        _localPosition = position;
        Changed();
    }
    const Quat& LocalRotation() const { return _localRotation; }
    // The value is stored as given; it should be a unit quaternion, since matrices and directions
    // are built from it without normalizing.
    void SetLocalRotation(const Quat& rotation) {
        _localRotation = rotation;
        Changed();
    }
    const Vec3& LocalScale() const { return _localScale; }
    void SetLocalScale(const Vec3& scale) {
        _localScale = scale;
        Changed();
    }
    Vec3 LossyScale() const;

    // Recomputed from the quaternion, so the angles read back may differ from those set while
    // meaning the same rotation.
    Vec3 EulerAngles() const { return math::EulerAngles(Rotation()); }
    void SetEulerAngles(const Vec3& degrees) { SetRotation(math::Euler(degrees)); }
    Vec3 LocalEulerAngles() const { return math::EulerAngles(_localRotation); }
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(math::Euler(degrees)); }

    Vec3 Forward() const { return Rotation() * math::Forward; }
    Vec3 Right() const { return Rotation() * math::Right; }
    Vec3 Up() const { return Rotation() * math::Up; }
    void SetForward(const Vec3& forward) { SetRotation(math::LookRotation(forward, math::Up)); }

    void LookAt(const Vec3& target, const Vec3& up = math::Up);
    void Translate(const Vec3& delta, Space relativeTo = Space::Self);
    void Rotate(const Vec3& eulerDegrees, Space relativeTo = Space::Self);

    Mat4 LocalMatrix() const;
    Mat4 LocalToWorldMatrix() const;
    Mat4 WorldToLocalMatrix() const;
    Vec3 TransformPoint(const Vec3& point) const;
    Vec3 InverseTransformPoint(const Vec3& point) const;
    // Rotation only: position and scale play no part, so the length is kept, unlike with
    // TransformPoint.
    Vec3 TransformDirection(const Vec3& direction) const { return Rotation() * direction; }
    Vec3 InverseTransformDirection(const Vec3& direction) const;

private:
    void Changed();

    GameObject* _owner;
    Vec3 _localPosition{0.f};
    // The constructor takes w first, so this is the identity rotation.
    Quat _localRotation{1.f, 0.f, 0.f, 0.f};
    Vec3 _localScale{1.f};
};

}  // namespace engine

/*
 * Works out world-space values from the stored local ones by walking up the parents on every call;
 * nothing is cached, so the cost grows with depth and a parent's move shows at once in its
 * children. World setters go the other way, converting to the parent's space before storing, and
 * then mark the owner's scene as changed.
 */
#include "Engine/Core/Transform.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Transform* Transform::Parent() const {
    GameObject* parent = _owner->Parent();
    return parent ? &parent->transform() : nullptr;
}

Vec3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(const Vec3& position) {
    const Transform* parent = Parent();
    _localPosition = parent ? parent->InverseTransformPoint(position) : position;
    Changed();
}

Quat Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(const Quat& rotation) {
    const Transform* parent = Parent();
    // Undoes the parent's rotation: with the parent at 90 degrees about Y and 120 wanted, 30 is
    // stored.
    _localRotation = parent ? glm::normalize(glm::inverse(parent->Rotation()) * rotation) : rotation;
    Changed();
}

void Transform::SetPositionAndRotation(const Vec3& position, const Quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vec3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    // Multiplies per axis and ignores rotation, so under a rotated, unevenly scaled parent it only
    // approximates the true scale.
    return parent ? parent->LossyScale() * _localScale : _localScale;
}

void Transform::LookAt(const Vec3& target, const Vec3& up) {
    const Vec3 direction = target - Position();
    // A target practically at this position gives no direction, so the rotation is kept.
    if (glm::length(direction) > 1e-6f) SetRotation(math::LookRotation(direction, up));
}

void Transform::Translate(const Vec3& delta, Space relativeTo) {
    if (relativeTo == Space::Self)
        SetPosition(Position() + Rotation() * delta);
    else
        SetPosition(Position() + delta);
}

void Transform::Rotate(const Vec3& eulerDegrees, Space relativeTo) {
    const Quat delta = math::Euler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (relativeTo == Space::Self)
        SetLocalRotation(glm::normalize(_localRotation * delta));
    else
        SetRotation(glm::normalize(delta * Rotation()));
}

void Transform::Changed() {
    _owner->GetWorld().MarkSceneChanged(*_owner);
}

Mat4 Transform::LocalMatrix() const {
    // Points are scaled first, then rotated, then moved: x = 1 with scale 2, no rotation and
    // position 5 becomes 7.
    Mat4 m = glm::translate(Mat4(1.f), _localPosition);
    m *= glm::mat4_cast(_localRotation);
    return glm::scale(m, _localScale);
}

Mat4 Transform::LocalToWorldMatrix() const {
    const Transform* parent = Parent();
    return parent ? parent->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

Mat4 Transform::WorldToLocalMatrix() const {
    // Needs an invertible matrix; a zero scale here or in a parent leaves none.
    return glm::inverse(LocalToWorldMatrix());
}

Vec3 Transform::TransformPoint(const Vec3& point) const {
    return Vec3(LocalToWorldMatrix() * Vec4(point, 1.f));
}

Vec3 Transform::InverseTransformPoint(const Vec3& point) const {
    return Vec3(WorldToLocalMatrix() * Vec4(point, 1.f));
}

Vec3 Transform::InverseTransformDirection(const Vec3& direction) const {
    return glm::inverse(Rotation()) * direction;
}

}  // namespace engine

/*
 * Brings in Bullet's headers, converts vectors and quaternions both ways, and builds Bullet
 * transforms from a position and a rotation.
 */
#pragma once
// Bullet's headers are third-party code: keep their warnings out of ours.
#pragma GCC system_header

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include "Engine/Core/MathUtil.h"

namespace engine {

inline btVector3 ToBullet(const Vec3& v) {
    return btVector3(v.x, v.y, v.z);
}
inline btQuaternion ToBullet(const Quat& q) {
    // Bullet takes w last, while the Quat constructor used in ToQuat takes it first.
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline btTransform ToBullet(const Vec3& position, const Quat& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}
inline Vec3 ToVec3(const btVector3& v) {
    // The casts narrow btScalar, which is double when Bullet is built with double precision.
    return Vec3(static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z()));
}
inline Quat ToQuat(const btQuaternion& q) {
    return Quat(static_cast<float>(q.w()), static_cast<float>(q.x()), static_cast<float>(q.y()),
                static_cast<float>(q.z()));
}

}  // namespace engine

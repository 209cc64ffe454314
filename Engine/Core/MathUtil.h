#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// +x is right, +y up and +z forward; the renderer shows +x on the right of a camera looking along +z.
namespace math {
inline constexpr Vec3 Forward{0.f, 0.f, 1.f};
inline constexpr Vec3 Up{0.f, 1.f, 0.f};
inline constexpr Vec3 Right{1.f, 0.f, 0.f};

Quat Identity();
// Rotation whose forward is `forward` and whose up is as close to `up` as it can be.
Quat LookRotation(const Vec3& forward, const Vec3& up = Up);
// Degrees, applied about z, then x, then y.
Quat Euler(float x, float y, float z);
Quat Euler(const Vec3& degrees);
Vec3 EulerAngles(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
Quat Slerp(const Quat& a, const Quat& b, float t);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);
float Angle(const Quat& a, const Quat& b);

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance);
float MoveTowards(float current, float target, float maxDelta);
Vec3 Lerp(const Vec3& a, const Vec3& b, float t);
float Lerp(float a, float b, float t);
float InverseLerp(float a, float b, float value);
float Clamp01(float value);
float Distance(const Vec3& a, const Vec3& b);
bool IsFinite(const Vec3& v);
// Rounds half to even, as the game's damage rolls expect.
int RoundToInt(float value);
int CeilToInt(float value);
int FloorToInt(float value);
}  // namespace math

}  // namespace engine

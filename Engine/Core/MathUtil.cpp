/*
 * Builds and takes apart rotations and steps or blends values, in degrees outside and radians
 * inside. Rotations are unit quaternions, and Euler and EulerAngles share one order, y * x * z, so
 * a change to one must be matched in the other. Blend factors pass through Clamp01, so blends do
 * not run past their ends.
 */
#include "Engine/Core/MathUtil.h"

#include <algorithm>
#include <cmath>

namespace engine::math {

Quat Identity() {
    return Quat(1.f, 0.f, 0.f, 0.f);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const float length = glm::length(forward);
    if (length < 1e-6f) return Identity();
    const Vec3 f = forward / length;
    Vec3 r = glm::cross(up, f);
    // With `up` along `forward` the cross product vanishes and could not be normalized, so another
    // axis steps in: for forward (0, 1, 0) that is Forward, giving r = (-1, 0, 0) and u = (0, 0,
    // 1).
    if (glm::length(r) < 1e-6f) r = glm::cross(std::abs(f.y) < 0.99f ? Up : Forward, f);
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

Quat Euler(float x, float y, float z) {
    const Quat qx = glm::angleAxis(glm::radians(x), Right);
    const Quat qy = glm::angleAxis(glm::radians(y), Up);
    const Quat qz = glm::angleAxis(glm::radians(z), Forward);
    return qy * qx * qz;
}

Quat Euler(const Vec3& degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}

Vec3 EulerAngles(const Quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // m = Ry * Rx * Rz; m[col][row].
    const float sx = std::clamp(-m[2][1], -1.f, 1.f);
    const float x = std::asin(sx);
    float y = 0.f;
    float z = 0.f;
    // Near x = ±90 degrees both atan2 arguments shrink to nothing, and y and z turn about the same
    // line. z then stays 0 and y takes the whole turn: Euler(90, 30, 10) reads back as about (90,
    // 20, 0).
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
    }
    auto wrap = [](float degrees) { return degrees < 0.f ? degrees + 360.f : degrees; };
    return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quat Slerp(const Quat& a, const Quat& b, float t) {
    return glm::slerp(a, b, Clamp01(t));
}

float Angle(const Quat& a, const Quat& b) {
    // q and -q are the same rotation, hence abs; min keeps rounding above 1 from making acos
    // return NaN.
    const float d = std::min(std::abs(glm::dot(a, b)), 1.f);
    return glm::degrees(2.f * std::acos(d));
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle < 1e-4f) return to;
    // The share of the way that maxDegrees covers: 30 of 90 degrees gives t = 1/3.
    return glm::slerp(from, to, std::min(1.f, maxDegrees / angle));
}

bool IsFinite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance) {
    const Vec3 delta = target - current;
    const float distance = glm::length(delta);
    if (distance <= maxDistance || distance < 1e-9f) return target;
    return current + delta / distance * maxDistance;
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 Lerp(const Vec3& a, const Vec3& b, float t) {
    return a + (b - a) * Clamp01(t);
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

float InverseLerp(float a, float b, float value) {
    // Avoids dividing by zero; a > b works, as (10, 0, 4) gives 0.6.
    if (a == b) return 0.f;
    return Clamp01((value - a) / (b - a));
}

float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}
float Distance(const Vec3& a, const Vec3& b) {
    return glm::length(a - b);
}
int RoundToInt(float value) {
    return static_cast<int>(std::nearbyint(value));
}
int CeilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}
int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}

}  // namespace engine::math

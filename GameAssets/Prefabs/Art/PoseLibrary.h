#pragma once

#include "Engine/Core/MathUtil.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace art {

// The posed joints of every character model, by the names of their parts.
inline constexpr std::array<std::string_view, 18> JOINT_NAMES{
    "body",        "hips",        "torso",       "head",        "arm_upper_L", "arm_lower_L",
    "hand_L",      "weapon_L",    "arm_upper_R", "arm_lower_R", "hand_R",      "weapon_R",
    "leg_upper_L", "leg_lower_L", "foot_L",      "leg_upper_R", "leg_lower_R", "foot_R"};
inline constexpr std::size_t JOINT_COUNT = JOINT_NAMES.size();

constexpr std::optional<std::size_t> JointIndex(std::string_view name) {
    for (std::size_t i = 0; i < JOINT_COUNT; ++i)
        if (JOINT_NAMES[i] == name) return i;
    return std::nullopt;
}

// A joint named in code; an unknown name does not compile.
struct JointId {
    consteval JointId(const char* name) : Index(JointIndex(name).value()) {}
    constexpr explicit JointId(std::size_t index) : Index(index) {}
    std::size_t Index;
};

// How a character carries itself; scales the routines' motions.
struct PoseStyle {
    float Stride = 1.f;        // leg swing of walks and runs
    float ArmsForward = 70.f;  // degrees the arms reach forward while walking (zombies); 0 for the hero
    float Lean = 0.f;          // extra forward lean of the torso
    float Bob = 1.f;           // vertical bounce of the walk
    float Heavy = 0.f;         // 0..1: slower, stomping gait with side sway
};

// Joint angles (Euler degrees, added to the rest pose) and the body's placement.
struct Pose {
    std::array<engine::Vec3, JOINT_COUNT> Angles{};  // in the order of JOINT_NAMES
    engine::Vec3 BodyOffset{0.f};
    engine::Vec3 BodyAngles{0.f};

    engine::Vec3 Angle(JointId joint) const { return Angles[joint.Index]; }
    void Add(JointId joint, const engine::Vec3& degrees) { Angles[joint.Index] += degrees; }
};

// Procedural poses by routine name, from normalised time (1 = one pass of the clip; loops repeat).
class PoseLibrary {
public:
    static const std::vector<std::string>& RoutineNames();
    static bool HasRoutine(const std::string& routine);
    // A routine's place in RoutineNames(), or UNKNOWN: look a name up once, evaluate by its place.
    static constexpr int UNKNOWN = -1;
    static int Find(const std::string& routine);
    // Unknown names give the idle pose. `seconds` drives breathing that runs across states.
    static Pose Evaluate(const std::string& routine, float normalizedTime, float seconds,
                         const PoseStyle& style);
    static Pose Evaluate(int routine, float normalizedTime, float seconds, const PoseStyle& style);
    // Joints that belong to the upper body (what an upper-body animator layer poses).
    static bool IsUpperBody(JointId joint);
    // Largest angle any routine gives a joint, for sanity checks.
    static constexpr float MAX_ANGLE = 180.f;
};

}  // namespace art

#pragma once

#include "Engine/Core/MathUtil.h"

#include <map>
#include <string>
#include <vector>

namespace art {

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
    std::map<std::string, engine::Vec3> Angles;
    engine::Vec3 BodyOffset{0.f};
    engine::Vec3 BodyAngles{0.f};

    engine::Vec3 Angle(const std::string& joint) const;
    void Add(const std::string& joint, const engine::Vec3& degrees);
};

// Procedural poses by routine name, from normalised time (1 = one pass of the clip; loops repeat).
class PoseLibrary {
public:
    static const std::vector<std::string>& RoutineNames();
    static bool HasRoutine(const std::string& routine);
    // Unknown names give the idle pose. `seconds` drives breathing that runs across states.
    static Pose Evaluate(const std::string& routine, float normalizedTime, float seconds,
                         const PoseStyle& style);
    // Joints that belong to the upper body (what an upper-body animator layer poses).
    static bool IsUpperBody(const std::string& joint);
    // Largest angle any routine gives a joint, for sanity checks.
    static constexpr float MAX_ANGLE = 180.f;
};

}  // namespace art

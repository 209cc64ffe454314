#pragma once

#include "Engine/Animation/AnimatorParameter.h"

#include <string>

namespace engine {

enum class AnimatorConditionMode { If, IfNot, Equals, NotEqual, Greater, Less };

// One test of a transition over a parameter. Build with the named constructors below; the controller binds
// the parameter name to its index when the transition is added.
struct AnimatorCondition {
    std::string Parameter{};
    AnimatorParameterType Type = AnimatorParameterType::Trigger;
    AnimatorConditionMode Mode = AnimatorConditionMode::If;
    int IntThreshold = 0;
    float FloatThreshold = 0.f;
    // Index into the controller's parameters; -1 (unknown name or wrong kind) never holds.
    int ParameterIndex = -1;

    static AnimatorCondition Trigger(std::string parameter);
    static AnimatorCondition Flag(std::string parameter, bool value);
    static AnimatorCondition IntEquals(std::string parameter, int value);
    static AnimatorCondition IntNotEqual(std::string parameter, int value);
    static AnimatorCondition IntGreater(std::string parameter, int value);
    static AnimatorCondition IntLess(std::string parameter, int value);
    static AnimatorCondition FloatGreater(std::string parameter, float value);
    static AnimatorCondition FloatLess(std::string parameter, float value);

    bool IsMet(const AnimatorParameterValue& value) const;
};

}  // namespace engine

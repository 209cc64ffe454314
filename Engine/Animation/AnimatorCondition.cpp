/*
 * Builds and evaluates single tests over parameter values. The named constructors fill in only the
 * fields their kind needs and leave ParameterIndex at -1; AnimatorController binds it when the
 * transition is added. IsMet then compares a value handed in by the caller, using Type to choose
 * the field to read and Mode to choose the comparison.
 */
#include "Engine/Animation/AnimatorCondition.h"

namespace engine {

namespace {
// Sets Type and Mode together, so the public constructors can only produce pairs that IsMet
// handles for integers.
AnimatorCondition IntCondition(std::string parameter, AnimatorConditionMode mode, int value) {
    return {.Parameter = std::move(parameter),
            .Type = AnimatorParameterType::Int,
            .Mode = mode,
            .IntThreshold = value};
}
AnimatorCondition FloatCondition(std::string parameter, AnimatorConditionMode mode, float value) {
    return {.Parameter = std::move(parameter),
            .Type = AnimatorParameterType::Float,
            .Mode = mode,
            .FloatThreshold = value};
}
}  // namespace

// Leaves Mode at its default, If, so the test holds while the trigger is set. Evaluating it does
// not reset the trigger; Animator::StepLayer does that once the transition is taken.
AnimatorCondition AnimatorCondition::Trigger(std::string parameter) {
    return {.Parameter = std::move(parameter), .Type = AnimatorParameterType::Trigger};
}

// The wanted value becomes the mode rather than a threshold: true gives If, false gives IfNot.
AnimatorCondition AnimatorCondition::Flag(std::string parameter, bool value) {
    return {.Parameter = std::move(parameter),
            .Type = AnimatorParameterType::Bool,
            .Mode = value ? AnimatorConditionMode::If : AnimatorConditionMode::IfNot};
}

AnimatorCondition AnimatorCondition::IntEquals(std::string parameter, int value) {
    return IntCondition(std::move(parameter), AnimatorConditionMode::Equals, value);
}
AnimatorCondition AnimatorCondition::IntNotEqual(std::string parameter, int value) {
    return IntCondition(std::move(parameter), AnimatorConditionMode::NotEqual, value);
}
// Strictly greater: to test for "at least 3", pass 2.
AnimatorCondition AnimatorCondition::IntGreater(std::string parameter, int value) {
    return IntCondition(std::move(parameter), AnimatorConditionMode::Greater, value);
}
AnimatorCondition AnimatorCondition::IntLess(std::string parameter, int value) {
    return IntCondition(std::move(parameter), AnimatorConditionMode::Less, value);
}
// Floats get only the two strict comparisons; there is no equality test for them.
AnimatorCondition AnimatorCondition::FloatGreater(std::string parameter, float value) {
    return FloatCondition(std::move(parameter), AnimatorConditionMode::Greater, value);
}
AnimatorCondition AnimatorCondition::FloatLess(std::string parameter, float value) {
    return FloatCondition(std::move(parameter), AnimatorConditionMode::Less, value);
}

// Does not look at ParameterIndex, so the caller must pass the value that belongs to this
// condition's parameter.
bool AnimatorCondition::IsMet(const AnimatorParameterValue& value) const {
    switch (Type) {
        case AnimatorParameterType::Trigger:
        case AnimatorParameterType::Bool:
            // Every mode except IfNot reads as "is set" for these two kinds.
            return Mode == AnimatorConditionMode::IfNot ? !value.Bool : value.Bool;
        case AnimatorParameterType::Int:
            switch (Mode) {
                case AnimatorConditionMode::Equals:
                    return value.Int == IntThreshold;
                case AnimatorConditionMode::NotEqual:
                    return value.Int != IntThreshold;
                case AnimatorConditionMode::Greater:
                    return value.Int > IntThreshold;
                case AnimatorConditionMode::Less:
                    return value.Int < IntThreshold;
                // If and IfNot have no meaning for an integer, so such a condition never holds.
                default:
                    return false;
            }
        case AnimatorParameterType::Float:
            // A value equal to the threshold fails both tests: 0.5 is neither greater nor less
            // than 0.5. NaN fails both as well.
            if (Mode == AnimatorConditionMode::Greater) return value.Float > FloatThreshold;
            if (Mode == AnimatorConditionMode::Less) return value.Float < FloatThreshold;
            return false;
    }
    // Reached only when Type holds none of the listed kinds.
    return false;
}

}  // namespace engine

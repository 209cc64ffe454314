#include "Engine/Animation/AnimatorTransition.h"

#include <cmath>

namespace engine {

bool AnimatorTransition::ConditionsMet(const std::vector<AnimatorParameterValue>& values) const {
    for (const auto& condition : Conditions) {
        const int index = condition.ParameterIndex;
        if (index < 0 || index >= static_cast<int>(values.size())) return false;
        if (!condition.IsMet(values[static_cast<std::size_t>(index)])) return false;
    }
    return true;
}

bool AnimatorTransition::ExitTimeReached(double previous, double current, bool looping) const {
    if (!ExitTime) return true;
    const double exit = *ExitTime;
    if (exit <= 0.0) return true;
    if (!looping || exit >= 1.0) return current >= exit;
    // The latest pass point k + exit at or before `current` must lie inside this step.
    const double pass = std::floor(current - exit);
    return pass >= 0.0 && pass + exit > previous;
}

}  // namespace engine

#pragma once

#include "Engine/Animation/AnimatorCondition.h"

#include <optional>
#include <vector>

namespace engine {

// A switch to another state of the same layer, taken at once (no blending) when every condition holds and,
// if it has one, the source state has reached its exit time.
struct AnimatorTransition {
    int Destination = -1;
    std::vector<AnimatorCondition> Conditions{};
    // Normalised time of the source state: 1 waits for the clip's end, 0.5 for its middle. Below 1 on a
    // looping clip the moment comes back on each pass (k + exit time); from 1 up it holds from then on.
    std::optional<float> ExitTime{};
    // Any-state transitions only: whether one may restart the state it leads to.
    bool CanTransitionToSelf = false;

    bool ConditionsMet(const std::vector<AnimatorParameterValue>& values) const;
    // Whether the source state's normalised time reached the exit time while moving from `previous` to
    // `current` in the last step; true when there is no exit time.
    bool ExitTimeReached(double previous, double current, bool looping) const;
};

}  // namespace engine

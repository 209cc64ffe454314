#pragma once

#include "Engine/Animation/AnimatorState.h"

#include <string>
#include <vector>

namespace engine {

// One layer of an animator: its own states and current state, played alongside the other layers.
struct AnimatorLayer {
    std::string Name{};
    float DefaultWeight = 1.f;
    std::vector<AnimatorState> States{};
    // Checked before the current state's own transitions.
    std::vector<AnimatorTransition> AnyStateTransitions{};
    int DefaultState = -1;  // the first state added unless set
};

}  // namespace engine

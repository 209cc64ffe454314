#pragma once

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimatorTransition.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A state of an animator layer: the clip it plays, at what rate, and where it may go next (checked in
// order; the first transition that holds is taken).
struct AnimatorState {
    std::string Name{};
    std::shared_ptr<const AnimationClip> Clip{};  // none: an empty state of length 0
    float Speed = 1.f;
    std::vector<AnimatorTransition> Transitions{};
};

}  // namespace engine

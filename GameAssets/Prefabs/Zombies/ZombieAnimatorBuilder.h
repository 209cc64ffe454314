#pragma once

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/Json.h"

#include <memory>
#include <string>

// The zombies' animator controller: every parameter the zombie kinds set, one state per clip (named so the
// art's poser maps them), and the clips' events at the designer's moments.
//
// Base layer: Walk (default), Strafe, Attack, Wounded, KnockDown, GetUp, Dead, Bite, Eating, Idle, Puke,
// Throw, Shoot, Ritual, Summoning. Layer 1 "Barrel" holds the courier's carry pose; its weight starts at
// `carryWeight` (1 for the courier, which drops it to 0 when the barrel is gone).
class ZombieAnimatorBuilder {
public:
    // `clips`: {"walk": {"length", "loop", "events": [["EventName", seconds], ...]}, ...}; a missing clip
    // gets a one-second clip without events.
    static std::shared_ptr<const engine::AnimatorController> Build(const std::string& name,
                                                                   const engine::Json& clips,
                                                                   float carryWeight = 0.f);
    static std::shared_ptr<const engine::AnimationClip> Clip(const engine::Json& clips,
                                                             const std::string& name);
};

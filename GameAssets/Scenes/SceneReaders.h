#pragma once

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Core/Json.h"

// Readers of shared designer value shapes.
namespace design {
// [[time, value, inTangent, outTangent], ...]; a missing or broken list gives `fallback`.
engine::AnimationCurve Curve(const engine::Json& node, const char* key,
                             const engine::AnimationCurve& fallback);
}  // namespace design

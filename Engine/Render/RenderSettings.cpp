/*
 * Works out the share of fog at a distance and keeps two sorted collections of frame-rate limits.
 * A hold adds one entry and a release takes one equal entry out, so the smallest value left stays
 * in force for whoever still holds it.
 */
#include "Engine/Render/RenderSettings.h"

#include <algorithm>
#include <cmath>

namespace engine {

float RenderSettings::FogFactor(float distance) const {
    switch (Fog) {
        case FogMode::None:
            return 0.f;
        case FogMode::Linear:
            // An empty or reversed range would divide by zero or turn the ramp round, so it
            // becomes a hard step at FogEnd.
            if (FogEnd <= FogStart) return distance >= FogEnd ? 1.f : 0.f;
            return std::clamp((distance - FogStart) / (FogEnd - FogStart), 0.f, 1.f);
        case FogMode::Exponential: {
            const float d = FogDensity * std::max(0.f, distance);
            return 1.f - std::exp(-d * d);
        }
    }
    return 0.f;
}

void RenderSettings::HoldSceneFrameRate(int framesPerSecond) {
    if (framesPerSecond > 0) _sceneRateHolds.insert(framesPerSecond);
}

void RenderSettings::ReleaseSceneFrameRate(int framesPerSecond) {
    const auto hold = _sceneRateHolds.find(framesPerSecond);
    // Erasing through the iterator drops a single entry; erasing by value would also drop equal
    // limits that others still hold.
    if (hold != _sceneRateHolds.end()) _sceneRateHolds.erase(hold);
}

void RenderSettings::HoldFrameRate(int framesPerSecond) {
    if (framesPerSecond > 0) _frameRateHolds.insert(framesPerSecond);
}

void RenderSettings::ReleaseFrameRate(int framesPerSecond) {
    const auto hold = _frameRateHolds.find(framesPerSecond);
    if (hold != _frameRateHolds.end()) _frameRateHolds.erase(hold);
}

}  // namespace engine

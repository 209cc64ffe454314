/*
 * Ties a pair of frame-rate limits in the world's RenderSettings to the time this component is
 * enabled.
 */
#include "Engine/Render/SceneFrameRateHold.h"

#include "Engine/Core/World.h"
#include "Engine/Render/RenderSettings.h"

namespace engine {

void SceneFrameRateHold::OnEnable() {
    RenderSettings& settings = GetWorld().Service<RenderSettings>();
    // The public fields may change while enabled, so the release needs copies of the exact values
    // that were held.
    _heldScene = SceneFramesPerSecond;
    _heldFrames = FramesPerSecond;
    settings.HoldSceneFrameRate(_heldScene);
    settings.HoldFrameRate(_heldFrames);
}

void SceneFrameRateHold::OnDisable() {
    RenderSettings& settings = GetWorld().Service<RenderSettings>();
    settings.ReleaseSceneFrameRate(_heldScene);
    settings.ReleaseFrameRate(_heldFrames);
    _heldScene = _heldFrames = 0;
}

}  // namespace engine

#pragma once

#include "Engine/Core/Component.h"

namespace engine {

// While enabled on an active object, limits how many times a second the 3D scene is redrawn and the window
// shows a new frame (see RenderSettings::HoldSceneFrameRate, HoldFrameRate): for screens that cover a
// view which barely moves. 0 in a field leaves that rate alone.
class SceneFrameRateHold : public Component {
public:
    // Take effect the next time the component is enabled.
    int SceneFramesPerSecond = 10;
    int FramesPerSecond = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    int _heldScene = 0;
    int _heldFrames = 0;
};

}  // namespace engine

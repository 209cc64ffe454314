#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Render/FrameRateMeter.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// Frames per second in a corner while the settings ask for it; updated twice a second from real frame
// times, so it reads the same paused or not.
class FpsCounterUI : public engine::Component {
public:
    struct SceneRefs {
        engine::GameObject* Chip = nullptr;
        engine::Text* Text = nullptr;
    };
    void SetSceneRefs(const SceneRefs& refs);

    void Update() override;

private:
    engine::Ref<engine::GameObject> _chip;
    engine::Ref<engine::Text> _text;
    engine::FrameRateMeter _meter;
};

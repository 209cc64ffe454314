#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

class ControlButtonUI;
class SwipeControlUI;

// Desktop keys as the touch gestures: left/right (A/D) are the sideways swipes, up (W) the grenade swipe,
// space the double touch, Escape the pause button. They raise the swipe area's own events, so the game's
// rules apply as for touches. Losing the window's focus during play opens the pause menu.
class KeyboardGestures : public engine::Component {
public:
    struct SceneRefs {
        SwipeControlUI* Swipe = nullptr;
        ControlButtonUI* Hud = nullptr;
    };
    void SetSceneRefs(const SceneRefs& refs);

    void Update() override;

private:
    bool HudVisible() const;

    engine::Ref<SwipeControlUI> _swipe;
    engine::Ref<ControlButtonUI> _hud;
};

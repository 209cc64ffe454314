#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

class ControlButtonUI;
class SwipeControlUI;

// The gamepad as the touch gestures and the pointer. In play: D-pad or stick left/right are the sideways
// swipes, A (south) the grenade swipe, Y (north) or both shoulders the double touch, Start the pause
// button; like the keyboard they raise the swipe area's own events. On menus, shops and the pause menu the
// D-pad walks the buttons (a ring marks the chosen one), A presses it, B goes back and Start resumes.
class PadGestures : public engine::Component {
public:
    struct SceneRefs {
        SwipeControlUI* Swipe = nullptr;
        ControlButtonUI* Hud = nullptr;
    };
    void SetSceneRefs(const SceneRefs& refs);

    void Update() override;

private:
    bool InPlay() const;
    void Play();
    void Menus();
    // Closes the top-most screen that B leaves: settings, then the pause menu, then a main-menu sub-screen.
    void Back();

    engine::Ref<SwipeControlUI> _swipe;
    engine::Ref<ControlButtonUI> _hud;
};

#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/SwipeType.h"

#include <optional>

class ControlButtonUI;
class PlayerController;
class SwipeControlUI;

// Desktop keys as the touch gestures: left/right (A/D) are the sideways swipes, up (W) the grenade swipe,
// space the double touch, Escape the pause button. They raise the swipe area's own events, so the game's
// rules apply as for touches. Losing the window's focus during play opens the pause menu. A sideways press
// made while the hero is still running to a lane is held (only the latest) and raised when the run ends, so
// two quick presses move two lanes; a held press lapses after HOLD_TIME.
class KeyboardGestures : public engine::Component {
public:
    struct SceneRefs {
        SwipeControlUI* Swipe = nullptr;
        ControlButtonUI* Hud = nullptr;
    };
    void SetSceneRefs(const SceneRefs& refs);

    static constexpr float HOLD_TIME = 0.5f;

    void Update() override;
    bool HoldsPress() const { return _held.has_value(); }

private:
    bool HudVisible() const;
    PlayerController* Hero();
    void Sideways(SwipeType swipe, bool heroRunning);
    void ReleaseHeld(bool heroRunning);

    engine::Ref<SwipeControlUI> _swipe;
    engine::Ref<ControlButtonUI> _hud;
    engine::Ref<PlayerController> _hero;
    std::optional<SwipeType> _held;
    float _heldAge = 0.f;
};

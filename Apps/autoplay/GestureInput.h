#pragma once

#include "Engine/Core/Input.h"
#include "Engine/Core/MathUtil.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/SwipeType.h"

#include <functional>

namespace engine {
class Button;
class HeadlessBackend;
struct Rect;
}  // namespace engine

// A player's fingers on the headless back end: every gesture is raw pointer events over whole frames, so
// the game's own pointer routing and gesture detection decide what they mean.
class GestureInput {
public:
    // Pixels a swipe travels, as a fraction of the shorter side of the touch area.
    static constexpr float SWIPE_LENGTH = 0.35f;
    static constexpr int SWIPE_FRAMES = 6;
    // Frames the finger rests at the end of a swipe, so the detection sees the last sample before release.
    static constexpr int SWIPE_HOLD_FRAMES = 2;
    static constexpr int TAP_GAP_FRAMES = 3;

    explicit GestureInput(engine::HeadlessBackend& backend) : _backend(backend) {}

    // Press, travel and release inside `area` (screen pixels, y upward), starting at its centre.
    void Swipe(const engine::Rect& area, SwipeType direction);
    // Two quick taps at `point`.
    void DoubleTap(engine::Vec2 point);
    void Tap(engine::Vec2 point);
    void Key(engine::Key key);
    // One frame with no finger change.
    void StepFrame() { Step(); }
    // Called after every frame stepped here, so observers see the frames inside gestures too.
    void SetFrameHook(std::function<void()> hook) { _frameHook = std::move(hook); }

private:
    void Step(int frames = 1);

    engine::HeadlessBackend& _backend;
    std::function<void()> _frameHook;
};

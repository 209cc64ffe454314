/*
 * Turns gestures into pointer events on the back end, with a frame stepped after each change so
 * that the game sees every stage. Step is the shared path that also calls the frame hook.
 */
#include "Apps/autoplay/GestureInput.h"

#include "Engine/Platform/Headless/HeadlessBackend.h"
#include "Engine/UI/Rect.h"

#include <algorithm>

void GestureInput::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        _backend.StepFrame();
        if (_frameHook) _frameHook();
    }
}

void GestureInput::Swipe(const engine::Rect& area, SwipeType direction) {
    const engine::Vec2 from = area.Center();
    // The shorter side keeps the swipe inside the area: 1000 by 400 pixels gives 140, less than
    // the 200 from centre to nearest edge.
    const float length = std::min(area.Width, area.Height) * SWIPE_LENGTH;
    engine::Vec2 offset{0.f, 0.f};
    switch (direction) {
        case SwipeType::Right:
            offset.x = length;
            break;
        case SwipeType::Left:
            offset.x = -length;
            break;
        case SwipeType::Up:
            offset.y = length;
            break;
        case SwipeType::Down:
            offset.y = -length;
            break;
    }
    _backend.PointerDown(from);
    Step();
    for (int i = 1; i <= SWIPE_FRAMES; ++i) {
        _backend.PointerMove(from + offset * (static_cast<float>(i) / SWIPE_FRAMES));
        Step();
    }
    Step(SWIPE_HOLD_FRAMES);
    _backend.PointerUp(from + offset);
    Step();
}

void GestureInput::Tap(engine::Vec2 point) {
    _backend.PointerDown(point);
    Step();
    _backend.PointerUp(point);
    Step();
}

void GestureInput::DoubleTap(engine::Vec2 point) {
    Tap(point);
    // With the frame that ends the first tap, four frames pass between release and second press.
    Step(TAP_GAP_FRAMES);
    Tap(point);
}

void GestureInput::Key(engine::Key key) {
    _backend.KeyPress(key);
    // Called by hand because a key press does not go through Step.
    if (_frameHook) _frameHook();
}

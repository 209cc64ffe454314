/*
 * Watches each press from down to up and reports it as a swipe or as half of a double touch.
 * Pressing starts a coroutine that polls the pointer until it has moved far enough, then raises
 * the swipe event while the finger may still be down. A release without a swipe opens a short
 * wait, and a second such release within it raises the double touch.
 */
#include "GameAssets/UI/ControlButtonUI/Scripts/SwipeControlUI.h"

#include "Engine/Core/World.h"

#include <cmath>

void SwipeControlUI::SetSceneRefs(const SceneRefs& refs) {
    _swipeDelta = refs.SwipeDelta;
    _secondTouchTimeOut = refs.SecondTouchTimeOut;
}

engine::Vec2 SwipeControlUI::PointerPosition() const {
    return GetWorld().Input().PointerPosition();
}

void SwipeControlUI::OnPointerDown(const engine::PointerEventData& /*eventData*/) {
    _swipeDetected = false;
    StartCoroutine(DetectSwipe());
}

void SwipeControlUI::OnPointerUp(const engine::PointerEventData& /*eventData*/) {
    // Ends the tracking of this press, so a pointer moved after the release cannot count as a
    // swipe.
    StopAllCoroutines();
    if (_swipeDetected) return;
    if (!_isWaitingForSecondTouch) {
        StartCoroutine(WaitForSecondTouch());
        return;
    }
    OnDoubleTouchDetected.Invoke();
    // The coroutine that would clear this flag was stopped above, so it is cleared by hand.
    _isWaitingForSecondTouch = false;
    StopAllCoroutines();
}

engine::Routine SwipeControlUI::DetectSwipe() {
    const engine::Vec2 start = PointerPosition();
    engine::Vec2 sample = start;
    // Each frame compares the sample taken one frame earlier.
    while (glm::distance(sample, start) < _swipeDelta) {
        sample = PointerPosition();
        co_await engine::NextFrame{};
    }
    _swipeDetected = true;
    const float dx = sample.x - start.x;
    const float dy = sample.y - start.y;
    // The larger axis wins and a tie goes to the vertical: a move of (30, -40) is Down.
    if (std::abs(dx) > std::abs(dy))
        OnSwipeDetected.Invoke(dx > 0.f ? SwipeType::Right : SwipeType::Left);
    else
        OnSwipeDetected.Invoke(dy > 0.f ? SwipeType::Up : SwipeType::Down);
}

engine::Routine SwipeControlUI::WaitForSecondTouch() {
    _isWaitingForSecondTouch = true;
    co_await engine::WaitForSeconds{_secondTouchTimeOut};
    _isWaitingForSecondTouch = false;
}

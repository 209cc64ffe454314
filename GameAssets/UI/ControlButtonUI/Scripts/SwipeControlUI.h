/*
 * Declares the press handler that play code listens to through two events, one carrying a
 * direction and one without data. The thresholds start at zero and come from SetSceneRefs, so that
 * call belongs before the first press.
 */
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/MathUtil.h"
#include "Engine/UI/BoundEvent.h"
#include "Engine/UI/PointerHandlers.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/SwipeType.h"

// Turns presses on the play area into swipes in four directions and double touches.
class SwipeControlUI : public engine::Component,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler {
public:
    struct SceneRefs {
        // Distance from the press point, in pointer position units, at which a press becomes a
        // swipe.
        float SwipeDelta = 0.f;
        float SecondTouchTimeOut = 0.f;
    };
    void SetSceneRefs(const SceneRefs& refs);

    engine::BoundEvent<SwipeType> OnSwipeDetected;
    engine::BoundEvent<> OnDoubleTouchDetected;

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;

    bool IsWaitingForSecondTouch() const { return _isWaitingForSecondTouch; }

private:
    engine::Routine DetectSwipe();
    engine::Routine WaitForSecondTouch();
    engine::Vec2 PointerPosition() const;

    float _swipeDelta = 0.f;
    float _secondTouchTimeOut = 0.f;
    bool _isWaitingForSecondTouch = false;
    // Reset on each press; tells the release that its press was already reported.
    bool _swipeDetected = false;
};

/*
 * Hands the HUD its session and the callbacks for gestures and for leaving the game; callbacks may
 * be left empty.
 */
#pragma once

#include "GameAssets/Scripts/Management/UI/UIWidgetArgs.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/SwipeType.h"

#include <functional>
#include <memory>

class GameInfo;

class ControlButtonUIShowEventArgs : public UIWidgetArgs {
public:
    std::shared_ptr<::GameInfo> GameInfo;
    std::function<void(SwipeType)> OnSwipe;
    std::function<void()> OnDoubleTouch;
    std::function<void()> OnGameExitClick;
};

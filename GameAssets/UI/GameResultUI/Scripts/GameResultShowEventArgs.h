/*
 * Carries the session whose results are shown and the menu button's handler.
 */
#pragma once

#include "GameAssets/Scripts/Management/UI/UIWidgetArgs.h"

#include <functional>
#include <memory>

class GameInfo;

class GameResultShowEventArgs : public UIWidgetArgs {
public:
    std::shared_ptr<::GameInfo> GameInfo;
    std::function<void()> OnMenuButtonClick;
};

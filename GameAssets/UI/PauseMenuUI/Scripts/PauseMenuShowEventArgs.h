/*
 * Carries the callback that PauseMenuUI runs from its menu button.
 */
#pragma once

#include "GameAssets/Scripts/Management/UI/UIWidgetArgs.h"

#include <functional>

class PauseMenuShowEventArgs : public UIWidgetArgs {
public:
    std::function<void()> OnMenuButtonClicked;
};

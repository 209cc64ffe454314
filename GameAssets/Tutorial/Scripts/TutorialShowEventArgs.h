/*
 * Carries the lesson's name and an optional callback to run when it ends.
 */
#pragma once

#include "GameAssets/Scripts/Management/UI/UIWidgetArgs.h"

#include <functional>
#include <string>

class TutorialShowEventArgs : public UIWidgetArgs {
public:
    std::string TutorialName;
    std::function<void()> OnTutorialEnd;
};

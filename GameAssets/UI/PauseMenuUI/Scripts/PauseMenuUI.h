#pragma once

#include "GameAssets/Scripts/Management/UI/UIWidget.h"

#include <functional>

// Freezes the game while open; its menu button leaves the session.
class PauseMenuUI : public UIWidget {
public:
    void ShowWidget(const std::shared_ptr<const UIWidgetArgs>& param) override;
    // Also the resume control.
    void HideWidget() override;
    void GoToMenu();

private:
    std::function<void()> _onMenuButtonClicked;
};

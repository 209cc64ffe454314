/*
 * Sets the time scale to 0 on show and to 1 on hide, whatever the scale was before the menu
 * opened.
 */
#include "GameAssets/UI/PauseMenuUI/Scripts/PauseMenuUI.h"

#include "Engine/Core/World.h"
#include "GameAssets/UI/PauseMenuUI/Scripts/PauseMenuShowEventArgs.h"

void PauseMenuUI::ShowWidget(const std::shared_ptr<const UIWidgetArgs>& param) {
    UIWidget::ShowWidget(param);
    // Arguments of another type, or none, leave the earlier callback in place.
    if (const auto* args = dynamic_cast<const PauseMenuShowEventArgs*>(param.get()))
        _onMenuButtonClicked = args->OnMenuButtonClicked;
    GetWorld().Time().SetTimeScale(0.f);
}

void PauseMenuUI::HideWidget() {
    GetWorld().Time().SetTimeScale(1.f);
    UIWidget::HideWidget();
}

void PauseMenuUI::GoToMenu() {
    if (_onMenuButtonClicked) _onMenuButtonClicked();
}

/*
 * Switches a screen's window object on and off; a widget whose window is unset or already
 * destroyed ignores both calls.
 */
#include "GameAssets/Scripts/Management/UI/UIWidget.h"

bool UIWidget::IsActive() const {
    const engine::GameObject* window = _widgetWindow.Get();
    return window != nullptr && window->ActiveInHierarchy();
}

void UIWidget::ShowWidget(const std::shared_ptr<const UIWidgetArgs>& /*param*/) {
    if (engine::GameObject* window = _widgetWindow.Get()) window->SetActive(true);
}

void UIWidget::HideWidget() {
    if (engine::GameObject* window = _widgetWindow.Get()) window->SetActive(false);
}

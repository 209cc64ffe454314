#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"
#include "GameAssets/Scripts/Management/UI/UIWidgetArgs.h"

#include <memory>

// Base of every screen: owns one window object that is shown and hidden.
class UIWidget : public engine::Component {
public:
    void SetWidgetWindow(engine::GameObject* window) { _widgetWindow = window; }
    engine::GameObject* WidgetWindow() const { return _widgetWindow.Get(); }

    // Whether the window is active in the hierarchy; false without a window.
    bool IsActive() const;

    // Derived screens call these first, then read their record.
    virtual void ShowWidget(const std::shared_ptr<const UIWidgetArgs>& param);
    virtual void HideWidget();

private:
    engine::Ref<engine::GameObject> _widgetWindow;
};

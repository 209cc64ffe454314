/*
 * Gives UI tests a world, a canvas, a player profile and helpers that add widgets, labels,
 * pictures and buttons. A fixture calls AddWidget in its member initialisers, fills the widget's
 * window with the element helpers, passes the results to the widget and calls Finish. After that,
 * screens are shown through the manager and driven through Backend. The profile is shared by the
 * sessions made here, so changes made through one of them show up in the others.
 */
#pragma once

#include "Engine/Core/World.h"
#include "Engine/Platform/Headless/HeadlessBackend.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "GameAssets/Scripts/Dto/GameInfo.h"
#include "GameAssets/Scripts/Dto/Player.h"
#include "GameAssets/Scripts/Management/UI/UIManager.h"
#include "GameAssets/Scripts/TestDataDirectory.h"

#include <functional>
#include <memory>
#include <string>

// A headless world with one screen-space canvas that carries the widget manager. Widgets are added first,
// then Finish() adds the manager, which registers them and hides their windows.
class ScreenScene {
public:
    static constexpr int WIDTH = 1280;
    static constexpr int HEIGHT = 720;

    // The order of these members matters: the backend and the canvas both need the world, and
    // members are built from top to bottom.
    engine::World World{engine::WorldConfig{.dataDirectory = FreshDataDirectory()}};
    // A frame lasts a sixtieth of a second.
    engine::HeadlessBackend Backend{World, 1.f / 60.f, WIDTH, HEIGHT};
    engine::GameObject& Ui = MakeCanvas();

    // The widget lives on a holder that stays active; its window is a child shown and hidden.
    template <class T>
    T& AddWidget(const std::string& name) {
        engine::GameObject& holder = Element(name, Ui);
        engine::GameObject& window = Element(name + "Window", holder);
        T& widget = holder.AddComponent<T>();
        // Must be set before Window() is called on the widget, as that dereferences the pointer.
        widget.SetWidgetWindow(&window);
        return widget;
    }
    static engine::GameObject& Window(const UIWidget& widget) { return *widget.WidgetWindow(); }

    // Call it once, after the widgets have been added and wired.
    UIManager& Finish() { return Ui.AddComponent<UIManager>(); }

    // Stretching makes an element fill its parent, so the elements of a window overlap; use
    // ButtonAt when a position matters.
    engine::GameObject& Element(const std::string& name, engine::GameObject& parent) {
        engine::GameObject& object = World.CreateObject(name, &parent);
        object.AddComponent<engine::RectTransform>().StretchToParent();
        return object;
    }
    engine::Text& Label(const std::string& name, engine::GameObject& parent) {
        return Element(name, parent).AddComponent<engine::Text>();
    }
    engine::Image& Picture(const std::string& name, engine::GameObject& parent) {
        return Element(name, parent).AddComponent<engine::Image>();
    }
    // A button of 100 by 100 pixels centred on `centre` (screen pixels).
    engine::Button& ButtonAt(const std::string& name, engine::GameObject& parent, engine::Vec2 centre,
                             std::function<void()> onClick) {
        engine::GameObject& object = World.CreateObject(name, &parent);
        // Fixed size and place instead of stretching, so a click at `centre` reaches this button
        // and one more than 50 pixels away on either axis does not.
        object.AddComponent<engine::RectTransform>().PlaceAt({0.f, 0.f}, centre, {100.f, 100.f});
        object.AddComponent<engine::Image>();
        engine::Button& button = object.AddComponent<engine::Button>();
        button.OnClick.AddListener(std::move(onClick));
        return button;
    }

    std::shared_ptr<Player> Profile = std::make_shared<Player>();
    // Each call gives a fresh session on the same profile: session money starts again, but the
    // player's goods and currency carry over.
    std::shared_ptr<GameInfo> NewSession() { return std::make_shared<GameInfo>(Profile); }

private:
    engine::GameObject& MakeCanvas() {
        engine::GameObject& root = World.CreateObject("UI");
        auto& canvas = root.AddComponent<engine::Canvas>();
        // One canvas unit stays one pixel, so the coordinates given to ButtonAt can be used for
        // clicks as they are.
        canvas.ScaleMode = engine::CanvasScaleMode::ConstantPixelSize;
        return root;
    }
};

#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "GameAssets/Scripts/Management/UI/UIWidget.h"

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace engine {
class World;
}

// The registry of the screens, keyed by each widget's concrete class. Built once when the manager's object
// is created, from every widget below it; the object survives scene loads.
class UIManager : public engine::Component {
public:
    // The world's first live manager, or nullptr.
    static UIManager* Instance(engine::World& world);

    // The widget of class T after its ShowWidget(param), or nullptr when none is registered.
    template <class T>
    T* ShowWidget(const std::shared_ptr<const UIWidgetArgs>& param = nullptr) {
        UIWidget* widget = Find(typeid(T));
        if (widget == nullptr) return nullptr;
        widget->ShowWidget(param);
        return static_cast<T*>(widget);
    }
    // The widget of class T after its HideWidget(), or nullptr when none is registered.
    template <class T>
    T* HideWidget() {
        UIWidget* widget = Find(typeid(T));
        if (widget == nullptr) return nullptr;
        widget->HideWidget();
        return static_cast<T*>(widget);
    }
    // Hides the widgets whose window is open, in registration order; closed ones are not called.
    void HideAll();

    void Awake() override;

private:
    struct Entry {
        std::type_index type;
        engine::Ref<UIWidget> widget;
    };

    void RegisterWidgets();
    UIWidget* Find(const std::type_info& type) const;

    std::vector<Entry> _widgetDictionary;
};

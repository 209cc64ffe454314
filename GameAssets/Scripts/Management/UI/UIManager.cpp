/*
 * Keeps one manager per world and finds screens by their concrete class. Awake claims the world's
 * slot, detaches the object so it outlives scene loads, then registers the widgets below it and
 * closes those that are open. Show and hide requests go through Find.
 */
#include "GameAssets/Scripts/Management/UI/UIManager.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Subsystem.h"
#include "Engine/Core/World.h"

#include <algorithm>

namespace {
// The world's manager: the first one awoken that is still alive.
struct UIManagerSlot : engine::Subsystem {
    explicit UIManagerSlot(engine::World& /*world*/) {}
    engine::Ref<UIManager> manager;
};
}  // namespace

UIManager* UIManager::Instance(engine::World& world) {
    const UIManagerSlot* slot = world.FindService<UIManagerSlot>();
    return slot != nullptr ? slot->manager.Get() : nullptr;
}

void UIManager::Awake() {
    UIManagerSlot& slot = GetWorld().Service<UIManagerSlot>();
    // A later manager does not replace a live one; the slot can be claimed again once its holder
    // is destroyed.
    if (!slot.manager) slot.manager = this;
    // Only a root object survives scene loads.
    gameObject().SetParent(nullptr);
    gameObject().DontDestroyOnLoad();
    RegisterWidgets();
}

void UIManager::RegisterWidgets() {
    _widgetDictionary.clear();
    for (UIWidget* widget : gameObject().GetComponentsInChildren<UIWidget>(true)) {
        const std::type_index type(typeid(*widget));
        // The first widget of a class wins; a second could never be reached, since the class is
        // the only key.
        if (Find(typeid(*widget)) != nullptr) {
            engine::Log::Error("A second widget of class {} under \"{}\" is not registered", type.name(),
                               gameObject().Name());
            continue;
        }
        _widgetDictionary.push_back({type, widget});
    }
    HideAll();
}

// Matches the exact class, so asking for a base class does not find a widget derived from it.
UIWidget* UIManager::Find(const std::type_info& type) const {
    const std::type_index key(type);
    const auto it = std::find_if(_widgetDictionary.begin(), _widgetDictionary.end(),
                                 [&](const Entry& entry) { return entry.type == key; });
    return it == _widgetDictionary.end() ? nullptr : it->widget.Get();
}

void UIManager::HideAll() {
    // A widget's hide logic may show or hide others; walk a copy.
    const auto entries = _widgetDictionary;
    for (const Entry& entry : entries)
        if (UIWidget* widget = entry.widget.Get(); widget != nullptr && widget->IsActive())
            widget->HideWidget();
}

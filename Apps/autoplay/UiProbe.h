#pragma once

#include "Engine/Core/MathUtil.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class GameObject;
class World;
}  // namespace engine

class UIWidget;

// Finds the game's screens and their buttons the way a player sees them: a widget is on screen when its
// window is active, a button is pressable when the UI's pointer routing sends a press at its centre to it.
// Buttons are recognised by a keyword in their object's name or in a text label inside them.
class UiProbe {
public:
    explicit UiProbe(engine::World& world) : _world(world) {}

    // The widget of type T whose window is on screen, if any.
    template <class T>
    T* Shown() const;

    // The first pressable button under `root` whose name or label contains one of the keywords
    // (case-insensitive), in hierarchy order.
    engine::Button* FindButton(const engine::GameObject& root,
                               const std::vector<std::string_view>& keywords) const;
    // Every pressable button under `root`.
    std::vector<engine::Button*> Buttons(const engine::GameObject& root) const;
    // The screen point (pixels, y upward) where a press reaches the button, if the button is on top there.
    std::optional<engine::Vec2> PressPoint(const engine::Button& button) const;

    // Lower-case name and every label text of the object and its children, joined.
    static std::string Caption(const engine::GameObject& object);
    static bool ContainsKeyword(std::string_view caption, const std::vector<std::string_view>& keywords);

private:
    engine::World& _world;
};

#include "Engine/Core/World.h"

template <class T>
T* UiProbe::Shown() const {
    for (T* widget : _world.FindObjectsOfType<T>(true))
        if (widget->IsActive()) return widget;
    return nullptr;
}

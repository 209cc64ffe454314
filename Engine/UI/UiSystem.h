#pragma once

#include "Engine/Core/MathUtil.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Subsystem.h"
#include "Engine/UI/PointerHandlers.h"

#include <vector>

namespace engine {

class Button;
class Canvas;
class GameObject;
class GridLayoutGroup;
class World;

// The screen-space UI of a world: knows its canvases, lays out grids, tints buttons and delivers the
// frame's pointer events to the top-most element under the pointer.
//
// An element takes presses when it is active and has an enabled raycast-target graphic or an enabled
// pointer handler (buttons included). Each event goes to the nearest object, from the element up the
// hierarchy, that handles it. Up goes to the element that took the down wherever the pointer is then;
// click when down and up land on the same click handler.
class UiSystem : public Subsystem {
public:
    int FrameOrder() const override { return ServiceOrder::UI; }
    explicit UiSystem(World& world);

    void PreUpdate() override;
    void AfterGui() override;

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    void Register(Button& button);
    void Unregister(Button& button);
    void Register(GridLayoutGroup& grid);
    void Unregister(GridLayoutGroup& grid);

    // Enabled, active root canvases by SortOrder (ties: the order they were enabled in).
    std::vector<Canvas*> CanvasesInDrawOrder() const;
    // Lays out grids and tints buttons now.
    void UpdateLayout();

    // The top-most element that takes presses at a screen point (pixels, y upward), if any.
    GameObject* Raycast(Vec2 screenPoint) const;
    bool IsPointerOverUi() const;
    bool IsPointerOverUi(Vec2 screenPoint) const;
    // The element the held pointer went down on, if any.
    GameObject* PressedObject() const { return _press.Hit.Get(); }

private:
    struct Press {
        Ref<GameObject> Hit;
        Ref<GameObject> UpReceiver;
        Ref<GameObject> ClickReceiver;
        Vec2 Position{0.f};
    };

    void DeliverFrameEvents();
    void HandleDown(Vec2 position);
    void HandleUp(Vec2 position);

    World& _world;
    long long _deliveredFrame = -1;
    Press _press;
    std::vector<Ref<Canvas>> _canvases;
    std::vector<Ref<Button>> _buttons;
    std::vector<Ref<GridLayoutGroup>> _grids;
};

}  // namespace engine

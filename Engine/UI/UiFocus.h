#pragma once

#include "Engine/Core/MathUtil.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Subsystem.h"
#include "Engine/UI/Rect.h"

#include <optional>
#include <vector>

namespace engine {

class Button;
class World;

// Walking the buttons on screen without a pointer (gamepad): one button at a time holds the focus, the
// directions move it to the nearest reachable button that way, and Confirm clicks it. A button is
// reachable when it is interactable and a press at its centre would land on it, so buttons under a
// modal veil or a covering screen are skipped. The focus ring is drawn by the back end while RingVisible.
class UiFocus : public Subsystem {
public:
    explicit UiFocus(World& world);

    // Ring look, set by the game.
    Vec4 RingColor{1.f, 1.f, 1.f, 1.f};
    float RingThickness = 4.f;  // screen pixels at a 720 pixel high screen

    // Moves the focus in `direction` (screen space, y up). Without a focused button, the first reachable
    // one (top-most, then left-most) takes the focus whatever the direction. False when nothing changed.
    bool Move(Vec2 direction);
    // Clicks the focused button; false when none is focused and reachable.
    bool Confirm();
    void Clear();

    // The focused button while it is still reachable.
    Button* Focused() const;
    // The focused button's screen rectangle (pixels, y up), while it is reachable.
    std::optional<Rect> FocusRect() const;
    bool RingVisible() const { return FocusRect().has_value(); }

    struct Target {
        Button* Control;
        Rect ScreenRect;
    };
    // Every reachable button on screen, in drawing order.
    std::vector<Target> ReachableButtons() const;

    // Pointer use hides the ring (the pointer then leads).
    void EndFrame() override;

private:
    World& _world;
    Ref<Button> _focused;
};

}  // namespace engine

#pragma once

#include "Engine/UI/Rect.h"

#include <optional>

namespace engine {
class Button;
class World;
}  // namespace engine
class UiProbe;

// The in-game controls a player can reach: the swipe area of the HUD, its pause button, and the wave
// break's repair button.
struct HudControls {
    // The swipe area's screen rectangle, when the HUD is shown.
    static std::optional<engine::Rect> SwipeArea(engine::World& world);
    static engine::Button* PauseButton(const UiProbe& ui);
    static engine::Button* RepairButton(const UiProbe& ui);
    static engine::Button* ResumeButton(const UiProbe& ui);
    static engine::Button* PauseMenuExitButton(const UiProbe& ui);
};

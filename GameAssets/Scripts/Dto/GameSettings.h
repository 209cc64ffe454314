#pragma once

#include "Engine/Core/MathUtil.h"

#include <optional>

// Which controls the HUD's hint strip explains: the device used last, one of them, or none.
enum class ControlHints { Auto, Touch, Keyboard, Gamepad, Off };

// How the player likes the game on this device. Kept apart from the profile: losing or resetting it
// never costs progress.
struct GameSettings {
    static constexpr float MIN_RENDER_SCALE = 0.5f;
    static constexpr int MAX_MSAA = 8;

    float Volume = 1.f;  // 0..1
    bool Muted = false;
    bool Fullscreen = false;
    // Auto: render scale and shadow rate follow the frame rate; otherwise RenderScale holds.
    bool AutoQuality = true;
    float RenderScale = 1.f;  // MIN_RENDER_SCALE..1
    bool Shadows = true;
    int Msaa = 4;  // samples per pixel, 1 (off), 2, 4 or 8
    bool ShowFps = false;
    ControlHints Hints = ControlHints::Auto;
    // The rung of the quality ladder auto quality settled on, so a weak machine starts there next time.
    int AutoLevel = 0;

    // The window as it was last left (windowed size and spot).
    int WindowWidth = 1280;
    int WindowHeight = 720;
    std::optional<engine::Vec2> WindowPosition;

    friend bool operator==(const GameSettings&, const GameSettings&) = default;
};

#pragma once

#include "Engine/Core/MathUtil.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class World;
}
class GestureInput;
class UiProbe;

// What a strategy may use: the game's state to look at, the screens to find, and the fingers to act.
struct PlayContext {
    engine::World& World;
    UiProbe& Ui;
    GestureInput& Input;
    engine::Vec2 ScreenSize{1280.f, 720.f};
    bool CheatsAllowed = false;
};

// Plays one frame of a session. Called once per frame while the session runs (HUD or pause menu shown);
// whatever it does goes through pointer gestures, button presses and keys.
class Strategy {
public:
    virtual ~Strategy() = default;
    virtual std::string_view Name() const = 0;
    virtual void Act(PlayContext& context) = 0;
};

// "idle", "novice", "competent" or "monkey"; null for another name.
std::unique_ptr<Strategy> MakeStrategy(std::string_view name, std::uint32_t seed);

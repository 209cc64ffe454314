#pragma once

#include "Engine/Core/Input.h"
#include "Engine/Platform/Sdl/SdlGamepads.h"

#include <SDL.h>
#include <optional>

namespace engine::sdl {

class SdlWindow;

// Hands the window's events to Dear ImGui and to the engine's input: mouse or the first touch as the
// pointer (pixels, y growing upward), the game's keys, gamepads, focus loss.
class SdlEventPump {
public:
    // False once the window has been asked to close.
    bool Pump(Input& input, const SdlWindow& window);
    // Feeds one event; false when it asks to quit.
    bool Handle(const SDL_Event& event, Input& input, const SdlWindow& window);

    static std::optional<Key> MapKey(SDL_Keycode key);
    // Window points to back-buffer pixels with y growing upward.
    static Vec2 ToPointer(int x, int y, const SdlWindow& window);
    int GamepadsConnected() const { return _gamepads.Connected(); }

private:
    std::optional<SDL_FingerID> _finger;
    SdlGamepads _gamepads;
};

}  // namespace engine::sdl

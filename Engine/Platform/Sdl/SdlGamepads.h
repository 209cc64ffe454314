#pragma once

#include "Engine/Core/Input.h"

#include <SDL.h>
#include <array>
#include <map>
#include <optional>

namespace engine::sdl {

// Game controllers through SDL's controller API (SDL's own mapping database, plus SDL_GAMECONTROLLERCONFIG):
// opens pads as they are plugged in, closes them when pulled, and feeds their buttons to the engine's
// input. The left stick acts as the D-pad, with a dead zone and some hysteresis so that a resting stick
// does not flicker.
class SdlGamepads {
public:
    SdlGamepads();
    ~SdlGamepads();
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;

    // True when the event was a controller event (handled here).
    bool Handle(const SDL_Event& event, Input& input);
    int Connected() const { return static_cast<int>(_pads.size()); }

    static std::optional<PadButton> MapButton(Uint8 sdlButton);

    static constexpr Sint16 STICK_PRESS = 16000;
    static constexpr Sint16 STICK_RELEASE = 10000;

private:
    using Buttons = std::array<bool, static_cast<std::size_t>(PadButton::Count)>;
    struct Pad {
        SDL_GameController* Controller = nullptr;
        Buttons Held{};
        Buttons StickHeld{};  // the D-pad directions the stick holds
        int StickX = 0;       // -1, 0, 1
        int StickY = 0;
    };

    void Open(int deviceIndex, Input& input);
    void Close(SDL_JoystickID id, Input& input);
    void SetHeld(Buttons& buttons, PadButton button, bool down, Input& input);
    void Stick(Pad& pad, bool horizontal, Sint16 value, Input& input);
    // A button counts as held while any pad holds it.
    bool AnyHolds(PadButton button) const;

    std::map<SDL_JoystickID, Pad> _pads;
    bool _initialised = false;
};

}  // namespace engine::sdl

/*
 * Turns SDL controller events into the engine's pad buttons, merging all connected pads into one
 * logical set. Handle routes device events to Open and Close, and button and left-stick events to
 * the pad they name; both kinds of press end in SetHeld, which feeds the input only when the
 * merged state changes. Each pad keeps its buttons and its stick directions apart, so letting go
 * of one does not release what the other still holds.
 */
#include "Engine/Platform/Sdl/SdlGamepads.h"

#include "Engine/Core/Log.h"

namespace engine::sdl {

SdlGamepads::SdlGamepads() {
    _initialised = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!_initialised) Log::Warning("Gamepads are not available: {}", SDL_GetError());
}

// The controllers are closed before their subsystem is quit. The quit is skipped after a failed
// start, because SDL counts starts and quits against each other.
SdlGamepads::~SdlGamepads() {
    for (auto& [id, pad] : _pads) SDL_GameControllerClose(pad.Controller);
    if (_initialised) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

std::optional<PadButton> SdlGamepads::MapButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_CONTROLLER_BUTTON_A:
            return PadButton::South;
        case SDL_CONTROLLER_BUTTON_B:
            return PadButton::East;
        case SDL_CONTROLLER_BUTTON_X:
            return PadButton::West;
        case SDL_CONTROLLER_BUTTON_Y:
            return PadButton::North;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return PadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return PadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_BACK:
            return PadButton::Back;
        case SDL_CONTROLLER_BUTTON_START:
            return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return PadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return PadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return PadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return PadButton::DpadRight;
        default:
            return std::nullopt;
    }
}

bool SdlGamepads::Handle(const SDL_Event& event, Input& input) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            Open(event.cdevice.which, input);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            Close(event.cdevice.which, input);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const auto it = _pads.find(event.cbutton.which);
            const auto button = MapButton(event.cbutton.button);
            // Events of a pad that is not open, or of a button without a mapping, change nothing
            // but still count as handled.
            if (it != _pads.end() && button)
                SetHeld(it->second.Held, *button, event.type == SDL_CONTROLLERBUTTONDOWN, input);
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const auto it = _pads.find(event.caxis.which);
            if (it == _pads.end()) return true;
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                Stick(it->second, true, event.caxis.value, input);
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                Stick(it->second, false, event.caxis.value, input);
            return true;
        }
        default:
            return false;
    }
}

void SdlGamepads::Open(int deviceIndex, Input& input) {
    if (!SDL_IsGameController(deviceIndex)) return;
    // The add event carries a device index, while later events carry the instance id, so the id is
    // the map's key.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (_pads.contains(id)) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) {
        Log::Warning("Gamepad {} cannot be opened: {}", deviceIndex, SDL_GetError());
        return;
    }
    _pads[id].Controller = controller;
    const char* name = SDL_GameControllerName(controller);
    Log::Info("Gamepad connected: {}", name ? name : "unnamed");
    input.FeedPadCount(Connected());
}

void SdlGamepads::Close(SDL_JoystickID id, Input& input) {
    const auto it = _pads.find(id);
    if (it == _pads.end()) return;
    // Release everything while the pad is still in the map, because AnyHolds looks for it there.
    // Erasing first would leave a button that was down at the unplugging held in the input.
    for (std::size_t i = 0; i < it->second.Held.size(); ++i) {
        SetHeld(it->second.Held, static_cast<PadButton>(i), false, input);
        SetHeld(it->second.StickHeld, static_cast<PadButton>(i), false, input);
    }
    SDL_GameControllerClose(it->second.Controller);
    _pads.erase(it);
    Log::Info("Gamepad disconnected");
    input.FeedPadCount(Connected());
}

bool SdlGamepads::AnyHolds(PadButton button) const {
    for (const auto& [id, pad] : _pads)
        if (pad.Held[static_cast<std::size_t>(button)] || pad.StickHeld[static_cast<std::size_t>(button)])
            return true;
    return false;
}

void SdlGamepads::SetHeld(Buttons& buttons, PadButton button, bool down, Input& input) {
    bool& held = buttons[static_cast<std::size_t>(button)];
    if (held == down) return;
    // Compares the merged state around the change: if one pad holds South and a second presses it,
    // both values are true and nothing is fed.
    const bool before = AnyHolds(button);
    held = down;
    const bool after = AnyHolds(button);
    if (before != after) input.FeedPadButton(button, after);
}

void SdlGamepads::Stick(Pad& pad, bool horizontal, Sint16 value, Input& input) {
    int& direction = horizontal ? pad.StickX : pad.StickY;
    // Widened to int because -32768 has no positive counterpart in 16 bits.
    const int magnitude = value < 0 ? -static_cast<int>(value) : static_cast<int>(value);
    int next = direction;
    // Between the two thresholds the last direction stays: 17000 presses, 12000 still holds, 9000
    // releases.
    if (magnitude >= STICK_PRESS)
        next = value < 0 ? -1 : 1;
    else if (magnitude < STICK_RELEASE)
        next = 0;
    if (next == direction) return;
    direction = next;
    // Stick up is negative on SDL's axis.
    const PadButton negative = horizontal ? PadButton::DpadLeft : PadButton::DpadUp;
    const PadButton positive = horizontal ? PadButton::DpadRight : PadButton::DpadDown;
    // Both directions are set each time, so a flick from full left to full right without a centred
    // event between them still releases DpadLeft.
    SetHeld(pad.StickHeld, negative, direction < 0, input);
    SetHeld(pad.StickHeld, positive, direction > 0, input);
}

}  // namespace engine::sdl

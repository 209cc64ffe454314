/*
 * Turns SDL events into the engine's input: Pump empties the queue once a frame, shows each event
 * to Dear ImGui and passes it to Handle, which feeds keys, pointer and focus changes to Input.
 * Mouse and touch share one pointer, given in drawable pixels with y counted from the bottom. A
 * false result means the window should close.
 */
#include "Engine/Platform/Sdl/SdlEventPump.h"

#include "Engine/Platform/Sdl/SdlWindow.h"

#include <imgui_impl_sdl.h>

namespace engine::sdl {

// Keycodes follow the keyboard layout, so Key::A is the key that types an a. Keys without a
// mapping give an empty result and are ignored by Handle.
std::optional<Key> SdlEventPump::MapKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_a:
            return Key::A;
        case SDLK_d:
            return Key::D;
        case SDLK_w:
            return Key::W;
        case SDLK_s:
            return Key::S;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_F1:
            return Key::F1;
        case SDLK_F11:
            return Key::F11;
        case SDLK_p:
            return Key::P;
        case SDLK_PAGEUP:
            return Key::PageUp;
        case SDLK_PAGEDOWN:
            return Key::PageDown;
        default:
            return std::nullopt;
    }
}

// SDL counts y down from the top in window units. With a scale of 2 and a drawable 1440 pixels
// high, y = 100 becomes 1440 - 200 = 1240.
Vec2 SdlEventPump::ToPointer(int x, int y, const SdlWindow& window) {
    const Vec2 scale = window.FramebufferScale();
    const float height = static_cast<float>(window.DrawableSize().y);
    return {static_cast<float>(x) * scale.x, height - static_cast<float>(y) * scale.y};
}

bool SdlEventPump::Pump(Input& input, const SdlWindow& window) {
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        ImGui_ImplSDL2_ProcessEvent(&event);
        // Handle stands before the && so that events after a close request are still handled, such
        // as key releases.
        open = Handle(event, input, window) && open;
    }
    return open;
}

bool SdlEventPump::Handle(const SDL_Event& event, Input& input, const SdlWindow& window) {
    const glm::ivec2 drawable = window.DrawableSize();
    // SDL gives finger positions as fractions of the window from its top left corner: y = 0.25 in
    // a drawable 720 pixels high becomes 540.
    const auto fingerPoint = [&](float x, float y) {
        return Vec2(x * static_cast<float>(drawable.x), (1.f - y) * static_cast<float>(drawable.y));
    };
    // An event the gamepads take goes no further and keeps the window open.
    if (_gamepads.Handle(event, input)) return true;
    switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.FeedFocusLost();
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) return false;
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL also reports touches as mouse events. They are skipped here because the finger
            // events below already feed the pointer, and a tap would count twice.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                input.FeedPointerDown(ToPointer(event.button.x, event.button.y, window));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                input.FeedPointerUp(ToPointer(event.button.x, event.button.y, window));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                input.FeedPointerMove(ToPointer(event.motion.x, event.motion.y, window));
            break;
        case SDL_FINGERDOWN:
            // The first finger down becomes the pointer, and others are ignored until it lifts. An
            // empty _finger equals no id, so their motion and release events do not match either.
            if (!_finger) {
                _finger = event.tfinger.fingerId;
                input.FeedPointerDown(fingerPoint(event.tfinger.x, event.tfinger.y));
            }
            break;
        case SDL_FINGERMOTION:
            if (_finger == event.tfinger.fingerId)
                input.FeedPointerMove(fingerPoint(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (_finger == event.tfinger.fingerId) {
                input.FeedPointerUp(fingerPoint(event.tfinger.x, event.tfinger.y));
                // Forgetting the finger lets the next touch take over the pointer.
                _finger.reset();
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Repeats sent while a key is held are dropped, so one press feeds one key-down.
            if (event.key.repeat == 0)
                if (const auto key = MapKey(event.key.keysym.sym))
                    input.FeedKey(*key, event.type == SDL_KEYDOWN);
            break;
        default:
            break;
    }
    return true;
}

}  // namespace engine::sdl

#include "Engine/Core/Input.h"

namespace engine {

void Input::SetScreenSize(int width, int height) {
    width = width > 0 ? width : 1;
    height = height > 0 ? height : 1;
    if (width == _screenWidth && height == _screenHeight) return;
    _screenWidth = width;
    _screenHeight = height;
    if (_listener) _listener->OnScreenSize(width, height);
}

void Input::FeedPointerDown(Vec2 position) {
    if (_listener) _listener->OnPointer(PointerEventKind::Down, position);
    _pointerPosition = position;
    _pointerHeld = true;
    _pointerDownThisFrame = true;
    _lastDevice = InputDevice::Touch;
    _events.push_back({PointerEventKind::Down, position});
}

void Input::FeedPointerMove(Vec2 position) {
    if (_listener) _listener->OnPointer(PointerEventKind::Move, position);
    _pointerPosition = position;
    _events.push_back({PointerEventKind::Move, position});
}

void Input::FeedPointerUp(Vec2 position) {
    if (_listener) _listener->OnPointer(PointerEventKind::Up, position);
    _pointerPosition = position;
    _pointerHeld = false;
    _pointerUpThisFrame = true;
    _events.push_back({PointerEventKind::Up, position});
}

void Input::FeedKey(Key key, bool down) {
    if (_listener) _listener->OnKey(key, down);
    const std::size_t i = Index(key);
    if (down && !_keys[i]) _keysDown[i] = true;
    if (down) _lastDevice = InputDevice::Keyboard;
    if (!down && _keys[i]) _keysUp[i] = true;
    _keys[i] = down;
}

void Input::FeedPadButton(PadButton button, bool down) {
    if (_listener) _listener->OnPadButton(button, down);
    SetPad(button, down);
}

void Input::SetPad(PadButton button, bool down) {
    const std::size_t i = PadIndex(button);
    if (down && !_pad[i]) _padDown[i] = true;
    if (!down && _pad[i]) _padUp[i] = true;
    _pad[i] = down;
    if (down) _lastDevice = InputDevice::Gamepad;
}

void Input::FeedPadCount(int connected) {
    if (_listener) _listener->OnPadCount(connected);
    _padCount = connected > 0 ? connected : 0;
    if (_padCount > 0) return;
    for (std::size_t i = 0; i < PAD_COUNT; ++i)
        if (_pad[i]) SetPad(static_cast<PadButton>(i), false);
}

void Input::FeedFocusLost() {
    if (_listener) _listener->OnFocusLost();
    _focusLostThisFrame = true;
}

void Input::EndFrame() {
    _pointerDownThisFrame = false;
    _pointerUpThisFrame = false;
    _focusLostThisFrame = false;
    _events.clear();
    _keysDown.fill(false);
    _keysUp.fill(false);
    _padDown.fill(false);
    _padUp.fill(false);
}

}  // namespace engine

/*
 * Turns the back end's raw events into state that game code can poll for a frame. The feed calls
 * come first, then the game reads, and `EndFrame` clears the one-frame marks. The listener hears
 * of each event before the state changes.
 */
#include "Engine/Core/Input.h"

namespace engine {

void Input::SetScreenSize(int width, int height) {
    // Sizes below 1 become 1, so 0 by 600 is kept as 1 by 600.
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
    // A repeated press of a held key marks no new edge. A press and release within one frame leave
    // both marks set and the key up.
    if (down && !_keys[i]) _keysDown[i] = true;
    if (!down && _keys[i]) _keysUp[i] = true;
    _keys[i] = down;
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
}

}  // namespace engine

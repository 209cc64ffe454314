#include "Engine/Core/Input.h"

namespace engine {

void Input::SetScreenSize(int width, int height) {
    _screenWidth = width > 0 ? width : 1;
    _screenHeight = height > 0 ? height : 1;
}

void Input::FeedPointerDown(Vec2 position) {
    _pointerPosition = position;
    _pointerHeld = true;
    _pointerDownThisFrame = true;
    _events.push_back({PointerEventKind::Down, position});
}

void Input::FeedPointerMove(Vec2 position) {
    _pointerPosition = position;
    _events.push_back({PointerEventKind::Move, position});
}

void Input::FeedPointerUp(Vec2 position) {
    _pointerPosition = position;
    _pointerHeld = false;
    _pointerUpThisFrame = true;
    _events.push_back({PointerEventKind::Up, position});
}

void Input::FeedKey(Key key, bool down) {
    const std::size_t i = Index(key);
    if (down && !_keys[i]) _keysDown[i] = true;
    if (!down && _keys[i]) _keysUp[i] = true;
    _keys[i] = down;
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

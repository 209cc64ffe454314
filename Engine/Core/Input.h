#pragma once

#include "Engine/Core/MathUtil.h"

#include <array>
#include <vector>

namespace engine {

enum class Key {
    Left,
    Right,
    Up,
    Down,
    A,
    D,
    W,
    S,
    Space,
    Escape,
    Enter,
    F1,
    F11,
    P,
    PageUp,
    PageDown,
    Count
};

// Buttons of a gamepad in the common layout; the left stick arrives as the D-pad directions.
enum class PadButton {
    South,
    East,
    West,
    North,
    LeftShoulder,
    RightShoulder,
    Back,
    Start,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};

// The kind of device the player used last.
enum class InputDevice { Touch, Keyboard, Gamepad };

enum class PointerEventKind { Down, Move, Up };

struct PointerEvent {
    PointerEventKind kind;
    Vec2 position;  // screen pixels, y growing upward
};

// Sees everything a back end hands to the engine, in order: the input before a frame, then the frame's
// time (replay recording).
class InputListener {
public:
    virtual ~InputListener() = default;
    virtual void OnScreenSize(int width, int height) = 0;
    virtual void OnPointer(PointerEventKind kind, Vec2 position) = 0;
    virtual void OnKey(Key key, bool down) = 0;
    virtual void OnPadButton(PadButton button, bool down) = 0;
    virtual void OnPadCount(int connected) = 0;
    virtual void OnFocusLost() = 0;
    virtual void OnFrame(float unscaledDeltaTime, double realSeconds) = 0;
};

// Pointer (mouse or first touch), keys and gamepad buttons (all pads together), fed by the back end before
// each frame and read by game code.
class Input {
public:
    // Back-end side.
    void SetScreenSize(int width, int height);
    void FeedPointerDown(Vec2 position);
    void FeedPointerMove(Vec2 position);
    void FeedPointerUp(Vec2 position);
    void FeedKey(Key key, bool down);
    void FeedPadButton(PadButton button, bool down);
    // Pads connected now; losing the last one releases every pad button.
    void FeedPadCount(int connected);
    void FeedFocusLost();
    void EndFrame();
    // One listener at a time; null detaches.
    void SetListener(InputListener* listener) { _listener = listener; }
    InputListener* Listener() const { return _listener; }

    // Game side.
    int ScreenWidth() const { return _screenWidth; }
    int ScreenHeight() const { return _screenHeight; }
    Vec2 PointerPosition() const { return _pointerPosition; }
    bool PointerHeld() const { return _pointerHeld; }
    bool PointerDownThisFrame() const { return _pointerDownThisFrame; }
    bool PointerUpThisFrame() const { return _pointerUpThisFrame; }
    // Every pointer event of this frame, in order.
    const std::vector<PointerEvent>& PointerEvents() const { return _events; }
    bool GetKey(Key key) const { return _keys[Index(key)]; }
    bool GetKeyDown(Key key) const { return _keysDown[Index(key)]; }
    bool GetKeyUp(Key key) const { return _keysUp[Index(key)]; }
    bool GetPadButton(PadButton button) const { return _pad[PadIndex(button)]; }
    bool GetPadButtonDown(PadButton button) const { return _padDown[PadIndex(button)]; }
    bool GetPadButtonUp(PadButton button) const { return _padUp[PadIndex(button)]; }
    int PadCount() const { return _padCount; }
    InputDevice LastDevice() const { return _lastDevice; }
    bool FocusLostThisFrame() const { return _focusLostThisFrame; }

private:
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    static std::size_t PadIndex(PadButton button) { return static_cast<std::size_t>(button); }
    void SetPad(PadButton button, bool down);
    static constexpr std::size_t KEY_COUNT = static_cast<std::size_t>(Key::Count);
    static constexpr std::size_t PAD_COUNT = static_cast<std::size_t>(PadButton::Count);

    int _screenWidth = 1280;
    int _screenHeight = 720;
    Vec2 _pointerPosition{0.f};
    bool _pointerHeld = false;
    bool _pointerDownThisFrame = false;
    bool _pointerUpThisFrame = false;
    bool _focusLostThisFrame = false;
    std::vector<PointerEvent> _events;
    std::array<bool, KEY_COUNT> _keys{};
    std::array<bool, KEY_COUNT> _keysDown{};
    std::array<bool, KEY_COUNT> _keysUp{};
    std::array<bool, PAD_COUNT> _pad{};
    std::array<bool, PAD_COUNT> _padDown{};
    std::array<bool, PAD_COUNT> _padUp{};
    int _padCount = 0;
    InputDevice _lastDevice = InputDevice::Touch;
    InputListener* _listener = nullptr;
};

}  // namespace engine

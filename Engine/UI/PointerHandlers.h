#pragma once

#include "Engine/Core/MathUtil.h"

namespace engine {

class GameObject;

// What a pointer handler learns about the press. Positions are screen pixels with y growing upward.
struct PointerEventData {
    Vec2 Position{0.f};
    // Where the pointer went down for the press this event belongs to.
    Vec2 PressPosition{0.f};
    // The element the pointer was over when the event was raised (the raycast hit), which may be a child of
    // the handler's object.
    GameObject* Target = nullptr;
};

// Interfaces a component implements to hear about presses on its UI element (or on a child element that
// has no handler of its own: events go to the nearest object up the hierarchy that handles them).
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

// Sent to the element that took the pointer-down, wherever the pointer is released.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

// Sent when the pointer goes down and comes up on the same element.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

}  // namespace engine

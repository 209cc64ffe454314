#pragma once

#include "Engine/Core/Component.h"
#include "Engine/UI/Rect.h"

namespace engine {

class Canvas;

// Placement of a UI element inside its parent's rectangle, in canvas units.
//
// The anchors are fractions of the parent's rectangle (0,0 its lower left corner, 1,1 its upper right).
// With both anchors equal the element has the fixed size SizeDelta and its pivot sits AnchoredPosition
// away from the anchor point; with anchors apart the element stretches with its parent and SizeDelta is
// added to the stretched size. Pivot is the element's own reference point (0,0 lower left, 0.5,0.5 centre).
//
// The parent rectangle is that of the nearest ancestor with a RectTransform, or the canvas; an object
// without a RectTransform under a canvas takes its parent's rectangle.
class RectTransform : public Component {
public:
    Vec2 AnchorMin{0.5f, 0.5f};
    Vec2 AnchorMax{0.5f, 0.5f};
    Vec2 Pivot{0.5f, 0.5f};
    Vec2 AnchoredPosition{0.f, 0.f};
    Vec2 SizeDelta{100.f, 100.f};

    // Fills the parent, optionally inset by `margin` on every side.
    void StretchToParent(float margin = 0.f);
    // Fixed size at one anchor point of the parent; the pivot is put on the anchor too.
    void PlaceAt(Vec2 anchor, Vec2 anchoredPosition, Vec2 size);
    // Sets the size the element ends up with, whatever its anchors.
    void SetSize(Vec2 size);

    // The element's rectangle in canvas units given its parent's.
    Rect RectIn(const Rect& parentRect) const;
    // Canvas units, origin at the canvas' lower left corner.
    Rect CanvasRect() const;
    // Screen pixels, y growing upward.
    Rect ScreenRect() const;
    // The rectangle relative to the pivot, like a local rect: X, Y are the offsets of the lower left corner.
    Rect LocalRect() const;
    float Width() const { return CanvasRect().Width; }
    float Height() const { return CanvasRect().Height; }

    // The outermost canvas above the element, if any.
    Canvas* RootCanvas() const;

    // The canvas-unit rectangle of any object: a root canvas covers the canvas, an object with a
    // RectTransform is placed in its parent's, any other object takes its parent's.
    static Rect CanvasRectOf(const GameObject& object);
    static Canvas* RootCanvasOf(const GameObject& object);
};

}  // namespace engine

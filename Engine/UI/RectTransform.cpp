/*
 * Turns anchors, pivots and sizes into rectangles by recursion: CanvasRectOf climbs to a root
 * canvas or the topmost object, then RectIn places each element inside its parent on the way back
 * down. No result is kept here, so a query walks the ancestors again and sees their current
 * fields.
 */
#include "Engine/UI/RectTransform.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/UI/Canvas.h"

namespace engine {
namespace {
// Outside any canvas, elements are laid out in screen pixels.
Rect ScreenRectOf(const GameObject& object) {
    const Input& input = object.GetWorld().Input();
    return {0.f, 0.f, static_cast<float>(input.ScreenWidth()), static_cast<float>(input.ScreenHeight())};
}
}  // namespace

void RectTransform::StretchToParent(float margin) {
    AnchorMin = {0.f, 0.f};
    AnchorMax = {1.f, 1.f};
    AnchoredPosition = {0.f, 0.f};
    SizeDelta = {-2.f * margin, -2.f * margin};
}

void RectTransform::PlaceAt(Vec2 anchor, Vec2 anchoredPosition, Vec2 size) {
    AnchorMin = anchor;
    AnchorMax = anchor;
    Pivot = anchor;
    AnchoredPosition = anchoredPosition;
    SizeDelta = size;
}

void RectTransform::SetSize(Vec2 size) {
    const GameObject* parent = gameObject().Parent();
    const Vec2 parentSize = parent ? CanvasRectOf(*parent).Size() : ScreenRectOf(gameObject()).Size();
    // Solves RectIn for SizeDelta by taking off the part the anchors already stretch. In a parent
    // 400 wide with anchors at 0.25 and 0.75, a wanted width of 250 gives 250 - 200 = 50. With
    // anchors apart, the size holds only until the parent's size changes.
    SizeDelta = size - (AnchorMax - AnchorMin) * parentSize;
}

Rect RectTransform::RectIn(const Rect& parentRect) const {
    const Vec2 parentMin = parentRect.Min();
    const Vec2 parentSize = parentRect.Size();
    const Vec2 anchorMin = parentMin + AnchorMin * parentSize;
    const Vec2 anchorMax = parentMin + AnchorMax * parentSize;
    const Vec2 size = (anchorMax - anchorMin) + SizeDelta;
    // The pivot rests between the anchors in the proportion Pivot. With anchors at 100 and 300,
    // Pivot 0.5, AnchoredPosition 10 and size 80, the pivot lands at 210 and the left edge at 170.
    const Vec2 pivotPoint = anchorMin + (anchorMax - anchorMin) * Pivot + AnchoredPosition;
    const Vec2 min = pivotPoint - Pivot * size;
    return {min.x, min.y, size.x, size.y};
}

Rect RectTransform::CanvasRect() const {
    return CanvasRectOf(gameObject());
}

Rect RectTransform::ScreenRect() const {
    const Rect rect = CanvasRect();
    if (const Canvas* canvas = RootCanvas()) return canvas->ToScreen(rect);
    return rect;
}

Rect RectTransform::LocalRect() const {
    const Rect rect = CanvasRect();
    return {-Pivot.x * rect.Width, -Pivot.y * rect.Height, rect.Width, rect.Height};
}

Canvas* RectTransform::RootCanvas() const {
    return RootCanvasOf(gameObject());
}

Canvas* RectTransform::RootCanvasOf(const GameObject& object) {
    Canvas* root = nullptr;
    // The walk goes on past the first canvas found, so the last one kept is the outermost.
    for (const GameObject* node = &object; node != nullptr; node = node->Parent())
        if (Canvas* canvas = node->GetComponent<Canvas>()) root = canvas;
    return root;
}

Rect RectTransform::CanvasRectOf(const GameObject& object) {
    // A root canvas ends the recursion. A nested canvas fails this test and is placed in its
    // parent like any other element.
    if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas != nullptr && canvas->IsRoot())
        return canvas->CanvasRect();
    const GameObject* parent = object.Parent();
    const Rect parentRect = parent ? CanvasRectOf(*parent) : ScreenRectOf(object);
    if (const RectTransform* own = object.GetComponent<RectTransform>()) return own->RectIn(parentRect);
    return parentRect;
}

}  // namespace engine

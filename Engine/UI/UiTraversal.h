#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Rect.h"
#include "Engine/UI/RectTransform.h"

namespace engine {

// One visible UI element met while walking a canvas in drawing order.
struct UiElement {
    GameObject& Object;
    const Canvas& RootCanvas;
    Rect CanvasRect;
    Rect ScreenRect;
    float Scale;  // screen pixels per canvas unit
};

// Walks a root canvas' active objects parents first, children in sibling order: the order in which they
// are drawn, so later elements lie on top. Inactive objects and everything below them are skipped.
template <class Visitor>
void VisitInDrawOrder(const Canvas& canvas, Visitor&& visit) {
    const float scale = canvas.ScaleFactor();
    const auto walk = [&](auto& self, GameObject& object, const Rect& rect) -> void {
        visit(UiElement{object,
                        canvas,
                        rect,
                        {rect.X * scale, rect.Y * scale, rect.Width * scale, rect.Height * scale},
                        scale});
        // By index: a visitor may add children.
        for (std::size_t i = 0; i < object.Children().size(); ++i) {
            GameObject* child = object.Children()[i];
            if (child->IsDestroyed() || !child->ActiveSelf()) continue;
            const RectTransform* placement = child->GetComponent<RectTransform>();
            self(self, *child, placement ? placement->RectIn(rect) : rect);
        }
    };
    GameObject& root = canvas.gameObject();
    if (!root.ActiveInHierarchy()) return;
    walk(walk, root, canvas.CanvasRect());
}

}  // namespace engine

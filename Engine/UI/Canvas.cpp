/*
 * Derives the pixels per canvas unit from the screen and converts rectangles and points with that
 * factor. The factor is worked out anew on each call, so a resized window takes effect without any
 * cached state to refresh.
 */
#include "Engine/UI/Canvas.h"

#include "Engine/Core/World.h"
#include "Engine/UI/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Canvas::ScaleFactorFor(Vec2 screenSize, Vec2 referenceResolution, float matchWidthOrHeight,
                             bool fitReference) {
    // A zero or negative reference has no usable ratio or logarithm.
    if (referenceResolution.x <= 0.f || referenceResolution.y <= 0.f) return 1.f;
    const float match = std::clamp(matchWidthOrHeight, 0.f, 1.f);
    // Blending logarithms treats doubling and halving alike. A 3840x1080 screen against 1920x1080
    // gives 1 and 0; a match of 0.5 yields 2^0.5, about 1.41.
    const float logWidth = std::log2(std::max(screenSize.x, 1.f) / referenceResolution.x);
    const float logHeight = std::log2(std::max(screenSize.y, 1.f) / referenceResolution.y);
    const float matched = std::exp2(logWidth + (logHeight - logWidth) * match);
    // The smaller ratio is the largest scale at which both reference sides fit: on that screen a
    // match of 0 gives 2, which is cut to 1.
    return fitReference ? std::min(matched, std::exp2(std::min(logWidth, logHeight))) : matched;
}

Vec2 Canvas::ScreenSize() const {
    const Input& input = GetWorld().Input();
    return {static_cast<float>(input.ScreenWidth()), static_cast<float>(input.ScreenHeight())};
}

float Canvas::ScaleFactor() const {
    // The lower bound keeps CanvasRect and ScreenToCanvas from dividing by zero.
    if (ScaleMode == CanvasScaleMode::ConstantPixelSize) return std::max(ConstantScaleFactor, 0.0001f);
    return ScaleFactorFor(ScreenSize(), ReferenceResolution, MatchWidthOrHeight, FitReference);
}

Rect Canvas::CanvasRect() const {
    const Vec2 size = ScreenSize() / ScaleFactor();
    return {0.f, 0.f, size.x, size.y};
}

Rect Canvas::ToScreen(const Rect& canvasRect) const {
    const float scale = ScaleFactor();
    return {canvasRect.X * scale, canvasRect.Y * scale, canvasRect.Width * scale, canvasRect.Height * scale};
}

Vec2 Canvas::ScreenToCanvas(Vec2 screenPoint) const {
    return screenPoint / ScaleFactor();
}

bool Canvas::IsRoot() const {
    const GameObject* parent = gameObject().Parent();
    // The search begins at the parent so that this canvas is not taken for its own outer canvas.
    return parent == nullptr || parent->GetComponentInParent<Canvas>() == nullptr;
}

void Canvas::OnEnable() {
    GetWorld().Service<UiSystem>().Register(*this);
}
void Canvas::OnDisable() {
    if (auto* ui = GetWorld().FindService<UiSystem>()) ui->Unregister(*this);
}

}  // namespace engine

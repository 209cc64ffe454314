#pragma once

#include "Engine/Core/Component.h"
#include "Engine/UI/Rect.h"

namespace engine {

enum class CanvasScaleMode {
    // One canvas unit is one screen pixel times ConstantScaleFactor.
    ConstantPixelSize,
    // Canvas units follow ReferenceResolution; the screen is matched by width, by height or a blend.
    ScaleWithScreenSize
};

// Root of a screen-space UI drawn over the scene. Its rectangle always covers the whole screen; children
// lay themselves out in canvas units (origin at the lower left corner, y growing upward). Canvases draw
// in ascending SortOrder; a canvas below another canvas is an ordinary part of the outer one.
class Canvas : public Component {
public:
    CanvasScaleMode ScaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vec2 ReferenceResolution{1920.f, 1080.f};
    // 0 matches the screen's width to the reference width, 1 the heights; between them a logarithmic blend.
    float MatchWidthOrHeight = 0.f;
    // Shrinks the scale where the match would push part of the reference resolution off the screen (a
    // narrower or taller screen than the reference), so that a layout made for it always fits.
    bool FitReference = false;
    float ConstantScaleFactor = 1.f;
    int SortOrder = 0;

    // Screen pixels per canvas unit for the current screen.
    float ScaleFactor() const;
    static float ScaleFactorFor(Vec2 screenSize, Vec2 referenceResolution, float matchWidthOrHeight,
                                bool fitReference = false);
    Vec2 ScreenSize() const;
    // The whole canvas in canvas units: (0, 0) to screen size / scale factor.
    Rect CanvasRect() const;
    Rect ToScreen(const Rect& canvasRect) const;
    Vec2 ScreenToCanvas(Vec2 screenPoint) const;
    // Not nested in another canvas.
    bool IsRoot() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

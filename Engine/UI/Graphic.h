#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/MathUtil.h"

namespace engine {

// Something drawn in a UI element's rectangle: an image or a text label.
class Graphic : public Component {
public:
    // Red, green, blue, alpha in 0..1.
    Vec4 Color{1.f, 1.f, 1.f, 1.f};
    // Takes pointer presses (and blocks them from what lies below).
    bool RaycastTarget = true;

    // The colour drawn: Color times the tint of a button that uses this graphic.
    Vec4 DrawColor() const { return Color * _stateTint; }
    Vec4 StateTint() const { return _stateTint; }
    void SetStateTint(Vec4 tint) { _stateTint = tint; }

private:
    Vec4 _stateTint{1.f, 1.f, 1.f, 1.f};
};

}  // namespace engine

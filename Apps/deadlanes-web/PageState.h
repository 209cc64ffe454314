#pragma once

#include "Engine/Core/Json.h"
#include "Engine/Core/MathUtil.h"

namespace engine {
class World;
}

// The game as the page's read-only state hook shows it, in CSS pixels of the canvas (origin top left):
// the screen on top, wave, lane, score, the profile's money and high score, the pressable buttons of the
// shown screens, the swipe area, and the save notice the screens show ("" while saves persist).
class PageState {
public:
    // `pixelsPerCssPixel`: drawable pixels per CSS pixel of the canvas.
    static engine::Json Describe(engine::World& world, engine::Vec2 pixelsPerCssPixel);
};

#pragma once

#include "Engine/Core/MathUtil.h"
#include "Engine/UI/Rect.h"
#include "Engine/UI/Sprite.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Draws anti-aliased shapes into an RGBA buffer and turns it into a Sprite. Coordinates are pixels with
// x to the right and y downward from the top row; Rect corners are upper left here.
class SpritePainter {
public:
    enum class Mode {
        // Paint over what is there.
        Over,
        // Cut holes: coverage times the colour's alpha is taken away.
        Erase
    };

    SpritePainter(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    Mode PaintMode = Mode::Over;

    void Clear(Vec4 color);
    void FillVerticalGradient(Vec4 top, Vec4 bottom);
    void FillRect(const Rect& rect, Vec4 color);
    void FillRoundedRect(const Rect& rect, float radius, Vec4 color);
    void FillCircle(Vec2 center, float radius, Vec4 color);
    void StrokeCircle(Vec2 center, float radius, float thickness, Vec4 color);
    void FillLine(Vec2 from, Vec2 to, float thickness, Vec4 color);
    // Any simple polygon, clockwise or not.
    void FillPolygon(std::span<const Vec2> points, Vec4 color);

    Vec4 PixelAt(int x, int y) const;
    std::shared_ptr<const Sprite> ToSprite(std::string name, Vec4 border = Vec4{0.f}) const;

private:
    template <class SignedDistance>
    void FillShape(Vec2 boundsMin, Vec2 boundsMax, SignedDistance&& distance, Vec4 color);
    void Blend(int x, int y, float coverage, Vec4 color);

    int _width;
    int _height;
    std::vector<Vec4> _pixels;  // premultiplied alpha
};

}  // namespace engine

/*
 * Draws simple shapes and icons into a temporary SpritePainter and hands back the finished sprite.
 * Icons go through IconPen, which scales unit-square coordinates to pixels, so one set of numbers
 * serves every icon size. Each call paints and allocates a new sprite; nothing is cached here.
 * Within an icon the order of strokes matters, because later ones cover or erase earlier ones.
 */
#include "Engine/UI/SpriteLibrary.h"

#include "Engine/UI/SpritePainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace engine {
namespace {
// Icons are drawn in a unit square (0,0 upper left, 1,1 lower right) scaled to the sprite.
class IconPen {
public:
    // The scale comes from the width alone, so the unit square fits only a square painter, which
    // is what Icon creates. The pen keeps a reference, so the painter must outlive it.
    IconPen(SpritePainter& painter, Vec4 color)
        : _painter(painter), _color(color), _scale(static_cast<float>(painter.Width())) {}

    void Rect(float x, float y, float w, float h, float radius = 0.f) {
        _painter.FillRoundedRect({x * _scale, y * _scale, w * _scale, h * _scale}, radius * _scale, _color);
    }
    void Circle(float x, float y, float r) { _painter.FillCircle(P(x, y), r * _scale, _color); }
    void Ring(float x, float y, float r, float thickness) {
        _painter.StrokeCircle(P(x, y), r * _scale, thickness * _scale, _color);
    }
    void Line(float x0, float y0, float x1, float y1, float thickness) {
        _painter.FillLine(P(x0, y0), P(x1, y1), thickness * _scale, _color);
    }
    void Polygon(std::initializer_list<Vec2> unitPoints) {
        std::vector<Vec2> points;
        points.reserve(unitPoints.size());
        for (const Vec2& p : unitPoints) points.push_back(p * _scale);
        _painter.FillPolygon(points, _color);
    }
    // Ten points, 36 degrees apart, alternate between the outer and inner radius. The first angle
    // is -90 degrees, which points up because y grows downward here, so the star stands on two
    // tips.
    void Star(float cx, float cy, float outer, float inner) {
        std::vector<Vec2> points;
        for (int i = 0; i < 10; ++i) {
            const float angle = std::numbers::pi_v<float> * (static_cast<float>(i) / 5.f - 0.5f);
            const float r = (i % 2 == 0 ? outer : inner) * _scale;
            points.push_back(P(cx, cy) + Vec2{std::cos(angle), std::sin(angle)} * r);
        }
        _painter.FillPolygon(points, _color);
    }
    // The mode is stored in the painter and stays until changed, so each icon that turns erasing
    // on turns it off again before painting more or ending.
    void Erase(bool erase) {
        _painter.PaintMode = erase ? SpritePainter::Mode::Erase : SpritePainter::Mode::Over;
    }

private:
    Vec2 P(float x, float y) const { return Vec2{x, y} * _scale; }

    SpritePainter& _painter;
    Vec4 _color;
    float _scale;
};

// Coordinates are fractions of the icon's side: at size 128, an x of 0.5 is pixel 64. A kind
// without a case here would leave the sprite fully transparent.
void DrawIcon(IconKind kind, IconPen& pen) {
    switch (kind) {
        case IconKind::Pause:
            pen.Rect(0.22f, 0.18f, 0.2f, 0.64f, 0.04f);
            pen.Rect(0.58f, 0.18f, 0.2f, 0.64f, 0.04f);
            break;
        case IconKind::Play:
            pen.Polygon({{0.28f, 0.16f}, {0.84f, 0.5f}, {0.28f, 0.84f}});
            break;
        case IconKind::Close:
            pen.Line(0.22f, 0.22f, 0.78f, 0.78f, 0.14f);
            pen.Line(0.78f, 0.22f, 0.22f, 0.78f, 0.14f);
            break;
        case IconKind::Check:
            // Both strokes share the point (0.4, 0.76), and the round ends of FillLine make the
            // corner a smooth joint.
            pen.Line(0.16f, 0.52f, 0.4f, 0.76f, 0.14f);
            pen.Line(0.4f, 0.76f, 0.84f, 0.26f, 0.14f);
            break;
        case IconKind::Plus:
            pen.Rect(0.43f, 0.16f, 0.14f, 0.68f, 0.03f);
            pen.Rect(0.16f, 0.43f, 0.68f, 0.14f, 0.03f);
            break;
        case IconKind::Star:
            pen.Star(0.5f, 0.54f, 0.44f, 0.19f);
            break;
        case IconKind::Heart:
            // Two circles form the lobes and the triangle the lower part. They overlap, so no seam
            // shows between them.
            pen.Circle(0.32f, 0.36f, 0.2f);
            pen.Circle(0.68f, 0.36f, 0.2f);
            pen.Polygon({{0.13f, 0.42f}, {0.87f, 0.42f}, {0.5f, 0.86f}});
            break;
        case IconKind::Coin:
            pen.Circle(0.5f, 0.5f, 0.4f);
            // The mark is cut out of the disc, not painted on it, so whatever lies behind the icon
            // shows through. The groove is centred on radius 0.3 and 0.05 wide, which leaves a rim
            // from 0.325 to 0.4.
            pen.Erase(true);
            pen.Ring(0.5f, 0.5f, 0.3f, 0.05f);
            pen.Rect(0.45f, 0.3f, 0.1f, 0.4f, 0.03f);
            pen.Erase(false);
            break;
        case IconKind::Hammer:
            // The handle starts at y 0.36, exactly where the head drawn next ends (0.12 + 0.24).
            pen.Polygon({{0.44f, 0.36f}, {0.56f, 0.36f}, {0.6f, 0.9f}, {0.4f, 0.9f}});
            pen.Rect(0.18f, 0.12f, 0.64f, 0.24f, 0.05f);
            break;
        case IconKind::Grenade:
            pen.Circle(0.5f, 0.6f, 0.3f);
            pen.Rect(0.4f, 0.18f, 0.2f, 0.16f, 0.03f);
            pen.Ring(0.68f, 0.2f, 0.09f, 0.05f);
            break;
        case IconKind::LootBox:
            pen.Rect(0.12f, 0.3f, 0.76f, 0.56f, 0.05f);
            pen.Rect(0.08f, 0.2f, 0.84f, 0.16f, 0.04f);
            pen.Erase(true);
            // Cuts a strip from the top of the lid at 0.2 down to the bottom of the box at 0.86,
            // splitting both.
            pen.Rect(0.44f, 0.2f, 0.12f, 0.66f);
            pen.Erase(false);
            // Painted after erasing ends, or it would be cut away too. Its diameter of 0.14
            // bridges the strip of 0.12.
            pen.Circle(0.5f, 0.28f, 0.07f);
            break;
        case IconKind::Skull:
            pen.Circle(0.5f, 0.42f, 0.32f);
            pen.Rect(0.32f, 0.56f, 0.36f, 0.28f, 0.05f);
            // Eyes, nose and the gap in the teeth are holes, so they have to come after the head
            // and jaw. The last one ends at 0.84, the jaw's lower edge.
            pen.Erase(true);
            pen.Circle(0.37f, 0.44f, 0.09f);
            pen.Circle(0.63f, 0.44f, 0.09f);
            pen.Polygon({{0.5f, 0.56f}, {0.56f, 0.66f}, {0.44f, 0.66f}});
            pen.Rect(0.47f, 0.74f, 0.06f, 0.1f);
            pen.Erase(false);
            break;
        case IconKind::Shield:
            pen.Polygon(
                {{0.5f, 0.1f}, {0.86f, 0.22f}, {0.8f, 0.6f}, {0.5f, 0.9f}, {0.2f, 0.6f}, {0.14f, 0.22f}});
            break;
        case IconKind::Trophy:
            pen.Polygon({{0.24f, 0.14f}, {0.76f, 0.14f}, {0.7f, 0.46f}, {0.5f, 0.58f}, {0.3f, 0.46f}});
            // The handles are whole rings whose inner sides merge into the cup, leaving only the
            // outer parts visible.
            pen.Ring(0.22f, 0.3f, 0.1f, 0.05f);
            pen.Ring(0.78f, 0.3f, 0.1f, 0.05f);
            // The stem starts at 0.56, slightly above the cup's lowest point at 0.58, so the two
            // join without a gap.
            pen.Rect(0.45f, 0.56f, 0.1f, 0.18f);
            pen.Rect(0.3f, 0.74f, 0.4f, 0.1f, 0.02f);
            break;
        case IconKind::ArrowLeft:
            pen.Polygon({{0.12f, 0.5f},
                         {0.5f, 0.16f},
                         {0.5f, 0.36f},
                         {0.88f, 0.36f},
                         {0.88f, 0.64f},
                         {0.5f, 0.64f},
                         {0.5f, 0.84f}});
            break;
        case IconKind::ArrowRight:
            // The left arrow turned by half a turn: each point (x, y) becomes (1 - x, 1 - y).
            pen.Polygon({{0.88f, 0.5f},
                         {0.5f, 0.84f},
                         {0.5f, 0.64f},
                         {0.12f, 0.64f},
                         {0.12f, 0.36f},
                         {0.5f, 0.36f},
                         {0.5f, 0.16f}});
            break;
        case IconKind::ArrowUp:
            // The left arrow turned a quarter clockwise: each point (x, y) becomes (1 - y, x).
            pen.Polygon({{0.5f, 0.12f},
                         {0.84f, 0.5f},
                         {0.64f, 0.5f},
                         {0.64f, 0.88f},
                         {0.36f, 0.88f},
                         {0.36f, 0.5f},
                         {0.16f, 0.5f}});
            break;
        case IconKind::Lock:
            // The body drawn next covers the ring from y 0.42 down, so only the arch above it
            // reads as the shackle.
            pen.Ring(0.5f, 0.36f, 0.2f, 0.08f);
            pen.Rect(0.2f, 0.42f, 0.6f, 0.46f, 0.06f);
            pen.Erase(true);
            // The circle and the bar below it overlap to make one keyhole.
            pen.Circle(0.5f, 0.6f, 0.06f);
            pen.Rect(0.47f, 0.6f, 0.06f, 0.14f);
            pen.Erase(false);
            break;
    }
}
}  // namespace

std::shared_ptr<const Sprite> SpriteLibrary::Solid(Vec4 color, int size) {
    SpritePainter painter(size, size);
    painter.Clear(color);
    return painter.ToSprite("solid");
}

std::shared_ptr<const Sprite> SpriteLibrary::RoundedRect(int width, int height, float radius, Vec4 color) {
    SpritePainter painter(width, height);
    // Uses the painter's size, not the arguments, because the painter clamps its dimensions. At 40
    // by 20 a radius of 50 becomes 10.
    const float r =
        std::clamp(radius, 0.f, 0.5f * static_cast<float>(std::min(painter.Width(), painter.Height())));
    painter.FillRoundedRect(
        {0.f, 0.f, static_cast<float>(painter.Width()), static_cast<float>(painter.Height())}, r, color);
    // Rounded up so that the slice border holds the whole corner: a radius of 6.5 gives 7 pixels
    // on each side.
    const float border = std::ceil(r);
    return painter.ToSprite("rounded_rect", Vec4{border});
}

std::shared_ptr<const Sprite> SpriteLibrary::Circle(int diameter, Vec4 color) {
    SpritePainter painter(diameter, diameter);
    const float r = 0.5f * static_cast<float>(painter.Width());
    painter.FillCircle({r, r}, r, color);
    return painter.ToSprite("circle");
}

std::shared_ptr<const Sprite> SpriteLibrary::Ring(int diameter, float thickness, Vec4 color) {
    SpritePainter painter(diameter, diameter);
    const float r = 0.5f * static_cast<float>(painter.Width());
    const float t = std::clamp(thickness, 1.f, r);
    // StrokeCircle centres the thickness on its radius, so half of it is taken off to end the ring
    // at the sprite's edge. Diameter 64 and thickness 8 give a radius of 28 and a band from 24 to
    // 32.
    painter.StrokeCircle({r, r}, r - 0.5f * t, t, color);
    return painter.ToSprite("ring");
}

std::shared_ptr<const Sprite> SpriteLibrary::Gradient(int width, int height, Vec4 top, Vec4 bottom) {
    SpritePainter painter(width, height);
    painter.FillVerticalGradient(top, bottom);
    return painter.ToSprite("gradient");
}

std::shared_ptr<const Sprite> SpriteLibrary::Icon(IconKind kind, int size, Vec4 color) {
    SpritePainter painter(size, size);
    IconPen pen(painter, color);
    DrawIcon(kind, pen);
    // The name holds the enum's number, so Pause is "icon_0"; reordering IconKind changes these
    // names.
    return painter.ToSprite("icon_" + std::to_string(static_cast<int>(kind)));
}

}  // namespace engine
